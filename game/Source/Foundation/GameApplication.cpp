/*
 * Starts the engine's application and then sets up the game on top of it, in a fixed order: named
 * constants, resource factories, sound, tutorial manager, text table, profile listener, statistics
 * reporter, default high scores, and finally the first screen, queued on the engine's window.
 * Later steps rely on earlier ones. The constants must be read before anything asks for their
 * values, and the window must exist before the first screen is queued on it. Shutdown works in
 * reverse. It saves per-profile state while the account still exists, may open the survey page,
 * hands over to the engine's shutdown, and only then drops the department resources.
 */
#include "Foundation/GameApplication.h"

#include "Foundation/GameConstants.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/GameWindow.h"
#include "Foundation/SpriteTypeResourceFactory.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"
#include "Level/ZorbStatTracker.h"
#include "Screens/HighScoresMode.h"
#include "Screens/SplashMode.h"

#include "Audio/BASSRandomSoundResourceFactory.h"
#include "Audio/BASSSoundManager.h"
#include "Audio/BASSSoundResourceFactory.h"
#include "Base/Log.h"
#include "Base/NamedConstants.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

namespace Quillbeck
{
Brantle::Window* GameApplication::CreateWindow()
{
    return new GameWindow();
}

Brantle::ApplicationMode* GameApplication::CreateFirstScreen()
{
    return new SplashMode;
}

void GameApplication::Init(const std::wstring& commandLine)
{
    // Runs first: GetExePath and GetWindow below are only usable once the engine's own start-up
    // has run.
    Application::Init(commandLine);

    // Fills LAUNCH_SURVEY and SURVEY_URL; the log line right after already reads one of them.
    Brantle::LoadConstants(L"constants", GetExePath());
    BRANTLE_LOG("GameApplication: constants read (LAUNCH_SURVEY %d)\n", LAUNCH_SURVEY.GetValue());

    Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
    RegisterSpriteTypeResourceFactory(*manager);
    manager->RegisterFactory(L"sound", new Brantle::BASSSoundResourceFactory);
    manager->RegisterFactory(L"randomsound", new Brantle::BASSRandomSoundResourceFactory);
    BRANTLE_LOG("GameApplication: resource factories spritetype, sound, randomsound registered\n");

    Brantle::BASSSoundManager::Init();
    BRANTLE_LOG("GameApplication: sound manager started%s\n",
                Brantle::BASSSoundManager::IsInitialised() ? "" : " (silent)");

    TutorialEventManager::Instance()->Init();
    BRANTLE_LOG("GameApplication: tutorial manager ready\n");

    GameTextManager::Instance()->Load(TextTableFileName);
    // GetCount is a std::size_t, hence %zu.
    BRANTLE_LOG("GameApplication: text table loaded (%zu texts)\n", GameTextManager::Instance()->GetCount());

    // Registers the listener for later profile changes.
    Brantle::AddAccountChangeListener(&GameApplication::OnAccountChange);
    // Called once directly so the profile already current at start-up is handled like one switched
    // to later.
    OnAccountChange();

    ZorbStatTracker::Instance()->Init();
    BRANTLE_LOG("GameApplication: statistics reporter set up (switched off)\n");

    HighScoresMode::CreateDefaultScores();
    BRANTLE_LOG("GameApplication: department high scores filled\n");

    // Queued last, so the screen starts with every manager above ready.
    GetWindow()->RequestModeChange(CreateFirstScreen(), Brantle::ModeChangePush);
    BRANTLE_LOG("GameApplication: first screen queued\n");
    // The start-up shows in the log file now, not at the next flush.
    Brantle::Log::Flush();
}

void GameApplication::Shutdown()
{
    // A copy that stopped at the instance check has no profile.
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
    {
        // Saved before Application::Shutdown, while the current account can still write its
        // records.
        account->SaveRecordFile(TutorialEventStatusRecordName, *TutorialEventManager::Instance());
        BRANTLE_LOG("GameApplication: tutorial status saved\n");
    }
    // Runs before the engine's shutdown.
    LaunchSurveyIfRequested();
    Application::Shutdown();
    // The resource manager is gone, and with it the department group.
    LevelManager::ForgetDepartmentResources();
}
} // namespace Quillbeck
