/*
 * Runs the loading screen in stages. Enter loads the initial and scene groups on the UI thread,
 * builds the scene, sets the cursor, opens the sprite-type registration scope and then starts the
 * worker on WorkerGroups. Each Update writes the loading text to both text sprites, with the
 * "Finished" one cut to the worker's progress. Once the worker is done and MinimumSeconds have
 * passed, Update joins it and then either rethrows a failure or queues the main menu. Update, Exit
 * and the destructor share FinishWorker, which joins before closing the scope.
 */
#include "Screens/LoadingMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/CustomCursorSetting.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Screens/MainMenuMode.h"
#include "Screens/NewAccountMode.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Controls/Layout.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/RepeatingTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <stdexcept>

namespace Quillbeck
{
namespace
{
// Both groups load in Enter before the worker starts. Exit unloads only SceneGroup.
const wchar_t* const InitialGroup = L"resources-initial";
const wchar_t* const SceneGroup = L"Loading";

// Hidden now, shown after the scene's opening pause.
void ShowLater(Brantle::Object& object, Brantle::Task* then = nullptr)
{
    // The 0.75 s wait, then visibility, then the optional extra task: a sprite's animation starts
    // only once it has appeared.
    auto* sequence = new Brantle::SerialTask(new Brantle::TimedTask(0.75f), new Brantle::VisibleTask(true));
    if (then)
        sequence->AddTask(then);
    object.AddTask(sequence);
}
} // namespace

std::vector<Brantle::ResourceLoadThread::Group> LoadingMode::WorkerGroups()
{
    // Only "Game" carries true, and it is the last group, whose progress fills the text.
    return {{L"resources-generic", false}, {L"Sounds", false}, {L"WildResources", false}, {L"Game", true}};
}

LoadingMode::LoadingMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

LoadingMode::~LoadingMode()
{
    // Normally Exit has done it; a screen deleted without Exit must not leave
    // the worker loading.
    FinishWorker();
}

int LoadingMode::FilledCharacters(const std::wstring& text, float progress)
{
    // Negative progress and NaN both fail this test and give 0.
    if (!(progress > 0.0f))
        return 0;
    if (progress >= 1.0f)
        return static_cast<int>(text.size());
    // Truncates toward zero, so a 10-character text at progress 0.35 shows 3 filled characters.
    return static_cast<int>(static_cast<float>(text.size()) * progress);
}

void LoadingMode::Enter()
{
    Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
    manager->Load(InitialGroup, nullptr);
    manager->Load(SceneGroup, nullptr);
    // This is set only after both loads succeed, so that Exit unloads the scene group only when it
    // was loaded.
    m_entered = true;
    BuildScene();

    m_loadingText = GameTextManager::Instance()->GetText("loadingtext.Loading");

    if (Brantle::Window* window = Brantle::Application::GetWindow())
        window->SetCursorImage(Brantle::ResourcePtr<Brantle::Graphics::Image>("CursorArrow").Get(),
                               Brantle::Vector2<float>(0.0f, 0.0f));
    CustomCursorSetting::Instance()->Register();

    // The scope opens before the worker starts, so every sprite type the worker builds registers
    // with it.
    m_registration.emplace(this);
    m_loader.Start(WorkerGroups());
    // The minimum display time counts from the worker's start.
    m_elapsed = 0.0f;
    BRANTLE_LOG("LoadingMode: worker started\n");
}

void LoadingMode::BuildScene()
{
    CreateScreenLayout(LayoutName);

    auto* circle = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LayoutName, "LoadingCircle");
    // The circle grows from nothing after 0.5 s and takes 0.25 s, finishing as the other pieces
    // appear at 0.75 s.
    circle->SetScale(Brantle::Vector2<float>(0.0f, 0.0f));
    circle->AddTask(
        Brantle::DelayTask(0.5f, new Brantle::ScaleTask(Brantle::Vector2<float>(1.0f, 1.0f), 0.25f)));

    Brantle::Object* later[] = {
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LayoutName, "LoadingFlag"),
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "LoadingText"),
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "LoadingTextFinished"),
    };
    for (Brantle::Object* object : later)
    {
        // The array holds Object pointers, so visibility is reached through the IVisible
        // interface.
        dynamic_cast<Brantle::IVisible&>(*object).SetVisible(false);
        ShowLater(*object);
    }

    // The helper's arm twitches now and then in his sleep.
    auto* leg = new AnimatedSpriteObject(2.0f, "LoadingRondoLegSpriteType");
    leg->SetLocation(Brantle::Vector2<float>(120.0f, 414.0f));
    leg->SetVisible(false);
    // After the reveal, the leg waits a random 2 to 6 s and plays its "default" animation, over
    // and over.
    ShowLater(*leg, new Brantle::RepeatingTask(new RandomDelayTask(2.0f, 6.0f),
                                               new AnimationTask("default", AnimationTask::ModeSet, true)));
    AddObject(leg);

    auto* snore = new AnimatedSpriteObject(2.0f, "LoadingRondoSnoreSpriteType");
    snore->SetLocation(Brantle::Vector2<float>(44.0f, 338.0f));
    snore->SetVisible(false);
    // The snore starts its "default" animation only after the reveal.
    ShowLater(*snore, new AnimationTask("default"));
    AddObject(snore);
}

void LoadingMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    m_elapsed += dt;
    // After the switch only the base update and the timer run, so the texts stop changing.
    if (m_switched)
        return;

    const float progress = m_loader.GetProgress();
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "LoadingText")->SetText(m_loadingText);
    // For example, a 10-character text at progress 0.5 shows its first 5 characters in the
    // finished style.
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "LoadingTextFinished")
        ->SetText(
            m_loadingText.substr(0, static_cast<std::size_t>(FilledCharacters(m_loadingText, progress))));

    // Both conditions must hold, so even an instant load keeps the screen up for 3 s.
    if (!m_loader.IsFinished() || m_elapsed < MinimumSeconds)
        return;
    FinishWorker();
    // The flag is set before the possible throw, so a later Update cannot join or throw again.
    m_switched = true;
    if (m_loader.HasFailed())
        throw std::runtime_error("Uncaught exception in LoadingThread: \"" + m_loader.GetErrorText() + "\"");

    // The replace is queued first, so the new-profile dialog is pushed on top of the main menu.
    QueueScreenChange(new MainMenuMode, Brantle::ModeChangeReplace);
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    if (account && account->IsNew())
        QueueScreenChange(new NewAccountMode, Brantle::ModeChangePush);
}

void LoadingMode::FinishWorker()
{
    // Joining first means the worker can register no more sprite types once the scope closes.
    m_loader.Join();
    m_registration.reset();
}

void LoadingMode::Exit()
{
    FinishWorker();
    // Only the scene group is unloaded; "resources-initial" stays loaded.
    if (m_entered)
        Brantle::ResourceManager::Instance()->Unload(SceneGroup);
    m_entered = false;
}
} // namespace Quillbeck
