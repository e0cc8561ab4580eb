/*
 * Runs the endless department select. Enter builds the layout and records the Play button's home
 * spot. Activate clears the leaving flag, redraws the highlights and starts the menu music. Mouse
 * moves and left clicks go through HitTestDepartment, which sees only unlocked departments, and
 * update m_hovered and m_selected; UpdateHighlights turns both into highlight pictures and the
 * Play button's state. HandleMessage turns Back or Play clicks into queued screen changes and
 * stat-tracker calls.
 */
#include "Screens/EndlessLevelSelectMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Rect.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/SpriteType.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/Message.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/ZorbStatTracker.h"
#include "Screens/MainMenuMode.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

constexpr const char* EndlessLevelSelectLayout = "EndlessLevelSelect";
constexpr float LightDotDepth = 2.0f;
const Vector2<float> LightDotLocation(77.0f, 10.0f);
const Vector2<float> PlayNudge(3.0f, 0.0f);
constexpr float NudgeHalfSeconds = 0.2f;

std::string PictureName(int department, const char* look)
{
    return std::string("Endless") + DepartmentNames[department] + look;
}

Brantle::ButtonObject* PlayButton(Brantle::ObjectDatabase& screen)
{
    return RequireLayoutObject<Brantle::ButtonObject>(screen, EndlessLevelSelectLayout, "Play");
}
} // namespace

EndlessLevelSelectMode::EndlessLevelSelectMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}

// Searches the manager's departments in order for the record whose type matches; a type with no
// record counts as locked.
bool EndlessLevelSelectMode::IsUnlocked(int department) const
{
    LevelManager* manager = LevelManager::Instance();
    for (int i = 0; i < manager->GetDepartmentCount(); ++i)
    {
        const Department& record = manager->GetDepartment(i);
        if (record.type == department)
            return record.endlessLevel.unlocked;
    }
    return false;
}

void EndlessLevelSelectMode::Enter()
{
    CreateSharedAnimationControllers();
    LoadScreenGroup(L"EndlessLevelSelect");
    CreateScreenLayout(EndlessLevelSelectLayout);

    GameTextManager* texts = GameTextManager::Instance();
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSelectLayout, "BoffoText")
        ->SetText(texts->GetText("gametext.EndlessDescription"));

    auto* dot = new AnimatedSpriteObject(LightDotDepth, "EndlessLightDotSpriteType");
    dot->SetLocation(LightDotLocation);
    dot->setAnimation("default");
    AddObject(dot);

    for (int i = 0; i < DepartmentType::Count; ++i)
    {
        // For each department exactly one of the locked and unlocked pictures is visible.
        const bool unlocked = IsUnlocked(i);
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSelectLayout,
                                                        PictureName(i, "Locked").c_str())
            ->SetVisible(!unlocked);
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSelectLayout,
                                                        PictureName(i, "Unlocked").c_str())
            ->SetVisible(unlocked);
        // Fetched without any change here; UpdateHighlights sets its visibility and
        // HitTestDepartment reads its bounds.
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSelectLayout,
                                                        PictureName(i, "Selected").c_str());
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSelectLayout,
                                                       (std::string(DepartmentNames[i]) + "Label").c_str())
            ->SetText(texts->GetText(std::string("gametext.") + DepartmentNames[i] + "Caps"));
    }
    RequireLayoutObject<Brantle::ButtonObject>(*this, EndlessLevelSelectLayout, "Back");
    Brantle::ButtonObject* play = PlayButton(*this);
    play->SetEnabled(false);
    // Taken before any nudge moves the button, so the twitch and its reset always return to the
    // layout spot.
    m_playHome = play->GetLocation();
}

void EndlessLevelSelectMode::Activate()
{
    // Cleared on each activation, so Back and Play work again when the screen returns to the top.
    m_leaving = false;
    UpdateHighlights();
    MenuMusic::Instance()->Play();
}

int EndlessLevelSelectMode::HitTestDepartment(const Vector2<float>& point) const
{
    for (int i = 0; i < DepartmentType::Count; ++i)
    {
        if (!IsUnlocked(i))
            continue;
        auto* picture = dynamic_cast<Brantle::ImageSpriteObject*>(
            FindObject(Brantle::InternedName(PictureName(i, "Selected"))));
        if (!picture || !picture->GetImage())
            continue;
        const Vector2<float>& at = picture->GetLocation();
        // The picture's location is taken as its top-left corner and the image supplies the size.
        // A picture at (100, 50) that is 200 by 120 covers x from 100 to 300 and y from 50 to 170.
        // The first unlocked department in type order that contains the point wins.
        const Brantle::Rect<float> area(at.x, at.y, static_cast<float>(picture->GetImage()->GetWidth()),
                                        static_cast<float>(picture->GetImage()->GetHeight()));
        if (area.Contains(point.x, point.y))
            return i;
    }
    return NoDepartment;
}

void EndlessLevelSelectMode::UpdateHighlights()
{
    // A highlight shows for both the hovered and the selected department, so two can show at once.
    for (int i = 0; i < DepartmentType::Count; ++i)
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSelectLayout,
                                                        PictureName(i, "Selected").c_str())
            ->SetVisible(i == m_hovered || i == m_selected);

    Brantle::ButtonObject* play = PlayButton(*this);
    const bool enable = m_selected != NoDepartment;
    // When the enabled state has not changed, nothing is done. UpdateHighlights runs on every
    // hover change, and without this check each call would stack another repeating twitch.
    if (play->IsEnabled() == enable)
        return;
    play->SetEnabled(enable);
    if (!enable)
    {
        // Stops the twitch wherever it has reached and puts the button back, since it may be
        // sitting at the 3-pixel offset.
        play->ClearTasks();
        play->SetLocation(m_playHome);
        return;
    }
    // One twitch cycle is 0.2 s at home plus (3, 0) and then 0.2 s at home, repeating every 0.4 s.
    auto* twitch = new Brantle::SerialTask;
    twitch->AddTask(new Brantle::LocationTask(m_playHome + PlayNudge));
    twitch->AddTask(new Brantle::TimedTask(NudgeHalfSeconds));
    twitch->AddTask(new Brantle::LocationTask(m_playHome));
    twitch->AddTask(new Brantle::TimedTask(NudgeHalfSeconds));
    play->AddTask(new Brantle::RepeatingTask(twitch));
}

Brantle::MessageResult EndlessLevelSelectMode::KeyDown(int virtualKey)
{
    return ApplicationMode::KeyDown(virtualKey);
}

Brantle::MessageResult EndlessLevelSelectMode::MouseMove(int x, int y)
{
    const int hit = HitTestDepartment(Vector2<float>(static_cast<float>(x), static_cast<float>(y)));
    if (hit != m_hovered)
    {
        m_hovered = hit;
        UpdateHighlights();
        // The rollover sound plays only on entering a department, not on leaving one for empty
        // space.
        if (hit != NoDepartment)
            Brantle::BASSSoundManager::PlaySound("SFX_ButtonRollover", 1, 1.0f);
    }
    return ApplicationMode::MouseMove(x, y);
}

Brantle::MessageResult EndlessLevelSelectMode::MouseDown(Brantle::MouseButton button, int x, int y)
{
    if (button == Brantle::MouseButton::Left)
    {
        const int hit = HitTestDepartment(Vector2<float>(static_cast<float>(x), static_cast<float>(y)));
        // Clicking empty space or the already selected department changes nothing. Once a
        // department is chosen, the selection can only move to another unlocked one.
        if (hit != m_selected && hit != NoDepartment)
        {
            m_selected = hit;
            UpdateHighlights();
            Brantle::BASSSoundManager::PlaySound("SFX_ButtonClick", 1, 1.0f);
        }
    }
    return ApplicationMode::MouseDown(button, x, y);
}

void EndlessLevelSelectMode::HandleMessage(const Brantle::Message& message)
{
    if (message.name != Brantle::ButtonObject::ClickMessageName() || m_leaving)
        return;
    Brantle::Object* sender = GetObject(message.sender);
    if (!sender)
        return;
    const Brantle::InternedName name = sender->GetName();
    if (name == Brantle::InternedName("Back"))
    {
        m_leaving = true;
        // Back empties the stack down to a new main menu and ends the tracker's game.
        QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
        ZorbStatTracker::Instance()->EndGame();
    }
    else if (name == Brantle::InternedName("Play") && m_selected < NoDepartment)
    {
        m_leaving = true;
        // Play records the department, resets the run and starts the tracker under "endless"; only
        // then is the play screen pushed over this one.
        LevelManager::Instance()->SelectEndlessDepartment(m_selected);
        ResetEndlessGame();
        ZorbStatTracker::Instance()->StartGame(L"endless");
        QueueScreenChange(new GameMode(true), Brantle::ModeChangePush);
    }
}
} // namespace Quillbeck
