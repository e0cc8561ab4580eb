/*
 * The play screen: Enter creates the level object and loads either the endless shift or the career
 * level. FindLevel looks the level up by name for every later operation. Mouse input goes to the
 * screen's objects first and then to the level, while keys other than Esc go straight to the
 * level. Deactivate and Activate pause and resume the level, and Activate also replays a click
 * deferred by the interrupt overlay. m_menuQueued makes sure only one in-game menu is pushed until
 * the screen is on top again.
 */
#include "Level/GameMode.h"

#include "Base/Log.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/ActivationSignal.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameWindow.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/SpriteType.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Message.h"
#include "Framework/ObjectPtr.h"
#include "Framework/Window.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/RenderState.h"
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Level/ZorbStatTracker.h"
#include "Platform/VirtualKeys.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/GameIntroHelpMode.h"
#include "Screens/InGameMenuMode.h"

namespace Quillbeck
{
GameMode::GameMode(bool endless) : ApplicationMode(Brantle::ModeDrawKind::Opaque), m_endless(endless) {}

GameMode::~GameMode()
{
    // Disconnecting here as well as in Exit means the window's signal can never call into a
    // destroyed screen.
    m_activation.disconnect();
}

QuillbeckLevel* GameMode::FindLevel()
{
    return dynamic_cast<QuillbeckLevel*>(FindObject(QuillbeckLevelName()));
}

void GameMode::Enter()
{
    // Without a game window no connection is made, and the later disconnects have nothing to undo.
    if (GameWindow* window = GameWindow::Get())
        m_activation =
            window->GetActivationSignal().connect([this](bool active) { OnWindowActivate(active); });
    CreateSharedAnimationControllers();

    // Added to the screen's objects; later code finds it through FindLevel rather than keeping
    // this pointer.
    auto* level = new QuillbeckLevel;
    AddObject(level);
    LevelManager* manager = LevelManager::Instance();
    // Endless and career play load different department resources, image lists and level names.
    if (m_endless)
    {
        manager->LoadEndlessDepartmentResources();
        GamePieceFactory::Instance()->LoadImageLists(true);
        level->LoadEndlessLevel(manager->GetEndlessLevelName());
    }
    else
    {
        manager->LoadCurrentDepartmentResources();
        GamePieceFactory::Instance()->LoadImageLists(false);
        level->LoadNormalLevel(manager->GetCurrentLevelName());
    }
    // Queued after the level's intro screens, so it shows first.
    if (manager->IsCareerMode() && manager->GetCurrentLevelIndex() == 0)
        QueueScreenChange(new GameIntroHelpMode, Brantle::ModeChangePush);
    // A single zero-length update lets the new objects settle before the first frame is drawn.
    ObjectDatabase::Update(0.0f);
}

void GameMode::Exit()
{
    m_activation.disconnect();
    WriteTutorialStatus();
}

void GameMode::Activate()
{
    // Being active again means any queued menu has been pushed and closed, so a new one may be
    // opened.
    m_menuQueued = false;
    MenuMusic::Instance()->Stop();
    if (QuillbeckLevel* level = FindLevel())
        level->Resume();
    // A click kept by GameInterruptMode reaches the level only now that the level has resumed.
    TutorialEventManager::Instance()->ReplayDeferredClick();
    m_active = true;
}

void GameMode::Deactivate()
{
    if (QuillbeckLevel* level = FindLevel())
        level->Pause();
    m_active = false;
}

void GameMode::OnWindowActivate(bool active)
{
    // A loss of focus opens the menu only while this screen is the active top one.
    if (!active && m_active)
        OpenMenu();
}

void GameMode::OpenMenu()
{
    if (m_menuQueued)
        return;
    m_menuQueued = true;
    QueueScreenChange(new InGameMenuMode(m_endless), Brantle::ModeChangePush);
}

void GameMode::HandleMessage(const Brantle::Message& message)
{
    if (message.name == Brantle::ButtonObject::ClickMessageName())
    {
        // The sender may already be gone, so a missing object is simply ignored.
        Brantle::Object* sender = GetObject(message.sender);
        if (sender && sender->GetName() == Brantle::InternedName("PauseButton"))
            OpenMenu();
        return;
    }
    if (message.name == Brantle::ConfirmCloseMessage::GetMessageName())
    {
        WriteTutorialStatus();
        // Errors are logged and not rethrown, so the close still goes ahead.
        if (m_endless)
        {
            try
            {
                SaveEndlessSave();
            }
            catch (const std::exception& error)
            {
                // The program still closes; the run is lost rather than the close.
                BRANTLE_LOG("GameMode: endless run not saved: %s\n", error.what());
            }
        }
        ZorbStatTracker::Instance()->EndGame();
    }
}

Brantle::MessageResult GameMode::KeyDown(int virtualKey)
{
    if (virtualKey == Brantle::VK_ESCAPE)
    {
        OpenMenu();
        // Esc opens the menu and is also passed to the screen's objects, whose answer is returned.
        return ObjectDatabase::KeyDown(virtualKey);
    }
    // Other keys skip the screen's objects and go only to the level.
    QuillbeckLevel* level = FindLevel();
    return level ? level->KeyDown(virtualKey) : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameMode::KeyUp(int virtualKey)
{
    QuillbeckLevel* level = FindLevel();
    return level ? level->KeyUp(virtualKey) : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameMode::MouseMove(int x, int y)
{
    // The screen's objects, such as buttons, take the mouse first; the level sees only what they
    // leave.
    if (ObjectDatabase::MouseMove(x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    QuillbeckLevel* level = FindLevel();
    return level ? level->MouseMove(x, y) : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameMode::MouseDown(Brantle::MouseButton button, int x, int y)
{
    if (ObjectDatabase::MouseDown(button, x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    QuillbeckLevel* level = FindLevel();
    return level ? level->MouseDown(button, x, y) : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameMode::MouseUp(Brantle::MouseButton button, int x, int y)
{
    if (ObjectDatabase::MouseUp(button, x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    QuillbeckLevel* level = FindLevel();
    return level ? level->MouseUp(button, x, y) : Brantle::MessageResult::NotHandled;
}

void GameMode::Draw()
{
    // The background is looked up every frame; if it is missing, only the objects are drawn.
    Brantle::ResourcePtr<Brantle::Graphics::Image> background("GameBackground");
    if (background)
        Brantle::Graphics::DrawImage(background.Get(), 0.0f, 0.0f, *Brantle::Graphics::GetCurrentDrawParams(),
                                     Brantle::Graphics::GetCurrentCanvas());
    ObjectDatabase::Draw();
}

void GameMode::WriteTutorialStatus()
{
    // Without a profile there is nowhere to write the status.
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    if (!account)
        return;
    try
    {
        account->SaveRecordFile(TutorialEventStatusRecordName, *TutorialEventManager::Instance());
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("GameMode: tutorial status not saved: %s\n", error.what());
    }
}
} // namespace Quillbeck
