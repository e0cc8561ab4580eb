/*
 * Builds and drives the career map. Enter labels each floor, adds the light dot, walker and arrow
 * sprites, and creates a LevelSelectButton for each level of each open department that has a spot.
 * It also crops each floor's customer row to the unlocked reach, selects the current or last
 * unlocked level, and queues any badge, unlock or walk that LevelManager requested. Selecting a
 * button calls SelectLevel, which places the walker and arrow and enables or disables Play.
 * HandleMessage maps button names to screen changes, and m_leaving lets only the first one through
 * until Activate clears it.
 */
#include "Screens/LevelSelectMode.h"

#include "Base/Log.h"
#include "Base/Rect.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/BezierLocationTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/SpriteType.h"
#include "Framework/AlphaTask.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/Message.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/ZorbStatTracker.h"
#include "Resources/ResourcePtr.h"
#include "Screens/EndlessUnlockMode.h"
#include "Screens/LevelSelectButton.h"
#include "Screens/MainMenuMode.h"
#include "Screens/MeritBadgeMode.h"

#include <algorithm>
#include <string>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

constexpr const char* LevelSelectLayout = "LevelSelect";
const Brantle::InternedName WalkTaskName("DabnyAnimationTask");
constexpr float SpriteDepth = 3.5f;
constexpr float LightDotDepth = 1.0f;
const Vector2<float> LightDotLocation(13.0f, 46.0f);
constexpr float NudgeHalfSeconds = 0.2f;
constexpr float LockFadeSeconds = 3.0f;

// Each floor's walking direction and vertical offset. The offset is added to 419 for the walker
// and to 436 for the arrow, so the third floor puts the walker at y 257.
struct Floor
{
    bool rightToLeft;
    float offset;
};
constexpr Floor Floors[LevelSelectMode::FloorCount] = {
    {false, 0.0f}, {true, -81.0f}, {false, -162.0f}, {true, -249.0f}, {false, -336.0f},
};

// Spots in running level order, ten per floor, with the direction alternating as in Floors; a
// level's spot is indexed by its level number counted across all departments.
constexpr float Positions[LevelSelectMode::PositionCount][2] = {
    {147, 402}, {198, 401}, {255, 414}, {310, 403}, {366, 410}, {424, 403}, {480, 408}, {539, 411},
    {598, 404}, {650, 408}, {688, 324}, {640, 331}, {572, 322}, {512, 325}, {458, 322}, {403, 319},
    {344, 322}, {289, 326}, {234, 328}, {184, 325}, {145, 242}, {200, 240}, {254, 236}, {310, 234},
    {364, 243}, {423, 237}, {478, 234}, {540, 243}, {595, 239}, {651, 237}, {692, 151}, {636, 150},
    {580, 157}, {519, 154}, {464, 150}, {403, 147}, {349, 153}, {295, 150}, {239, 151}, {185, 155},
    {148, 68},  {207, 63},  {264, 69},  {316, 61},  {366, 63},  {423, 65},  {475, 64},  {527, 66},
    {587, 65},  {652, 67},
};

const char* const LabelNames[LevelSelectMode::FloorCount] = {"FashionText", "ToysText", "HousewaresText",
                                                             "GardenText", "LuxuryText"};
const char* const LabelKeys[LevelSelectMode::FloorCount] = {"gametext.FashionCaps", "gametext.ToysCaps",
                                                            "gametext.HousewaresCaps", "gametext.GardenCaps",
                                                            "gametext.LuxuryCaps"};

Vector2<float> Position(int number)
{
    return Vector2<float>(Positions[number][0], Positions[number][1]);
}

// A department with no levels counts as open; otherwise it is open exactly when its first level is
// unlocked.
bool IsOpen(const Department& department)
{
    return department.levels.empty() || department.levels.front().unlocked;
}

// An outro shows only when one exists and every level has a nonzero high score; an empty level
// list passes all_of, so such a department shows its outro.
bool HasOutroToShow(const Department& department)
{
    if (department.outro.empty())
        return false;
    return std::all_of(department.levels.begin(), department.levels.end(),
                       [](const LevelEntry& level) { return level.highScore != 0; });
}

// A missing float resource reads as 0, so StartWalk's offsets, time or smoothing fall to zero.
float FloatResource(const char* name)
{
    const float* value = Brantle::ResourcePtr<float>(name).Get();
    return value ? *value : 0.0f;
}

// Unlike RequireLayoutObject, an absent or mistyped object yields null here, for parts that a
// layout may omit.
template <class T> T* OptionalObject(Brantle::ObjectDatabase& screen, const std::string& name)
{
    return dynamic_cast<T*>(screen.FindObject(Brantle::InternedName(name)));
}

void SetOptionalVisible(Brantle::ObjectDatabase& screen, const std::string& name, bool visible)
{
    if (auto* object = OptionalObject<Brantle::IVisible>(screen, name))
        object->SetVisible(visible);
}

// A repeating nudge: jump to home plus nudge, wait 0.2 s, jump home, wait 0.2 s, so one cycle
// takes 0.4 s.
Brantle::Task* Twitch(const Vector2<float>& home, const Vector2<float>& nudge)
{
    auto* round = new Brantle::SerialTask;
    round->AddTask(new Brantle::LocationTask(home + nudge));
    round->AddTask(new Brantle::TimedTask(NudgeHalfSeconds));
    round->AddTask(new Brantle::LocationTask(home));
    round->AddTask(new Brantle::TimedTask(NudgeHalfSeconds));
    return new Brantle::RepeatingTask(round);
}

AnimatedSpriteObject* Sprite(Brantle::ObjectDatabase& screen, const char* name)
{
    return dynamic_cast<AnimatedSpriteObject*>(screen.FindObject(Brantle::InternedName(name)));
}
} // namespace

LevelSelectMode::LevelSelectMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}

void LevelSelectMode::Enter()
{
    LoadScreenGroup(L"LevelSelect");
    CreateScreenLayout(LevelSelectLayout);

    GameTextManager* texts = GameTextManager::Instance();
    // The floor labels are required, so a layout missing any of them throws before anything else
    // is built.
    for (int i = 0; i < FloorCount; ++i)
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, LevelSelectLayout, LabelNames[i])
            ->SetText(texts->GetText(LabelKeys[i]));

    CreateSharedAnimationControllers();

    auto* dot = new AnimatedSpriteObject(LightDotDepth, "LightDotSpriteType");
    dot->SetLocation(LightDotLocation);
    dot->setAnimation("default");
    AddObject(dot);
    // The walker and arrow are named so that SelectLevel and StartWalk can find them again; both
    // stay hidden until a valid level is selected.
    auto* figure =
        new AnimatedSpriteObject(Brantle::InternedName("DabnySprite"), SpriteDepth, "SelectDabnySpriteType");
    figure->SetVisible(false);
    AddObject(figure);
    auto* arrow =
        new AnimatedSpriteObject(Brantle::InternedName("ArrowSprite"), SpriteDepth, "SelectArrowSpriteType");
    arrow->SetVisible(false);
    AddObject(arrow);

    LevelManager* manager = LevelManager::Instance();
    // Each epilogue button shows only once the matching epilogue has been seen.
    SetOptionalVisible(*this, "Epilogue", manager->HasSeenEpilogue());
    SetOptionalVisible(*this, "ExpertEpilogue", manager->HasSeenExpertEpilogue());

    LevelSelectButton* currentButton = nullptr;
    LevelSelectButton* lastUnlockedButton = nullptr;
    int lastUnlockedDepartment = -1;
    bool cutLogged = false;
    // number counts every level, including those of closed departments and locked levels, so each
    // level always lands on the same spot.
    int number = 0;
    const int departmentCount = manager->GetDepartmentCount();
    for (int d = 0; d < departmentCount; ++d)
    {
        Department& department = manager->GetDepartment(d);
        // Departments from FloorCount on have no floor: the loop logs this and stops, so their
        // levels get no buttons.
        if (d >= FloorCount)
        {
            BRANTLE_LOG("LevelSelectMode: the map has %d floors; department %d and later get no buttons\n",
                        FloorCount, d);
            break;
        }
        const std::string name = department.GetTableName();
        const bool open = IsOpen(department);
        SetOptionalVisible(*this, name + "Path", open);
        SetOptionalVisible(*this, name + "Locked", !open);
        // Intro buttons need a non-empty intro and an open department; outro visibility depends
        // only on HasOutroToShow.
        SetOptionalVisible(*this, name + " Intro", !department.intro.empty() && open);
        SetOptionalVisible(*this, name + " Outro", HasOutroToShow(department));

        auto* customers = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelSelectLayout,
                                                                          (name + "Customers").c_str());
        const Vector2<float> rowAt = customers->GetLocation();
        // A missing image gives width 0 and therefore an empty row.
        const int fullWidth = customers->GetImage() ? customers->GetImage()->GetWidth() : 0;
        const int height = customers->GetImage() ? customers->GetImage()->GetHeight() : 0;
        const bool rightToLeft = Floors[d].rightToLeft;
        int shown = 0;

        const int levelCount = static_cast<int>(department.levels.size());
        for (int l = 0; l < levelCount; ++l, ++number)
        {
            // A closed department gets no buttons, but number still advances past its levels.
            if (!open)
                continue;
            // Levels past the last spot are skipped, and only the first one is logged for the
            // whole map.
            if (number >= PositionCount)
            {
                if (!cutLogged)
                    BRANTLE_LOG(
                        "LevelSelectMode: the map has %d level spots; level %d and later get no buttons\n",
                        PositionCount, number);
                cutLogged = true;
                continue;
            }
            const LevelEntry& entry = department.levels[l];
            // A level is locked unless it is unlocked; an unlocked level is expert when the expert
            // score was reached, open when its high score is below 1, and scored otherwise.
            int state = LevelSelectButton::Locked;
            if (entry.unlocked)
                state = entry.achievedExpertScore ? LevelSelectButton::Expert
                        : entry.highScore < 1     ? LevelSelectButton::Unlocked
                                                  : LevelSelectButton::Scored;
            const Vector2<float> at = Position(number);
            // Locked levels of an open department still get a button, drawn locked, but they are
            // never the start selection and never widen the row.
            auto* button = new LevelSelectButton(this, state, d, l, at);
            AddObject(button);
            if (!entry.unlocked)
                continue;
            lastUnlockedButton = button;
            lastUnlockedDepartment = d;
            // The button of the manager's current level becomes the preferred start selection.
            if (l == manager->GetCurrentLevelIndexInDepartment() && d == manager->GetCurrentDepartmentIndex())
                currentButton = button;
            // The last level shows the whole row; any other level reaches up to its spot. On a
            // left-to-right row at x 100, a spot at 255 gives min(fullWidth, 155); on a
            // right-to-left floor the width is measured from the spot to the row's right end.
            if (l == levelCount - 1)
                shown = fullWidth;
            else if (rightToLeft)
                shown = std::min(fullWidth, static_cast<int>(rowAt.x + static_cast<float>(fullWidth) - at.x));
            else
                shown = std::min(fullWidth, static_cast<int>(at.x - rowAt.x));
        }
        // The row grows from the floor's start: on a right-to-left floor
        // that is the row's right end, so the right part of the picture shows.
        shown = std::max(shown, 0);
        // Each unlocked level overwrites shown, so the stored width is that of the last unlocked
        // level; it is 0 when there is none or the department is closed.
        m_rowWidths[d] = shown;
        if (rightToLeft)
        {
            // Example: with fullWidth 600 and shown 200, the source starts at x 400 and the sprite
            // moves right by 400, so the visible part stays where it was in the full row.
            customers->SetSourceRect(Brantle::Rect<int>(fullWidth - shown, 0, shown, height));
            customers->SetLocation(Vector2<float>(rowAt.x + static_cast<float>(fullWidth - shown), rowAt.y));
        }
        else
        {
            customers->SetSourceRect(Brantle::Rect<int>(0, 0, shown, height));
        }
    }

    auto* play = RequireLayoutObject<Brantle::ButtonObject>(*this, LevelSelectLayout, "Play");
    // Play's layout spot is kept as the rest point for its twitch. Play starts disabled, so
    // SelectLevel's enabled check sees a change on the first valid pick.
    m_playHome = play->GetLocation();
    play->SetEnabled(false);

    // The current level's button is preferred, else the last unlocked one; with neither, nothing
    // is selected and Play stays disabled.
    if (LevelSelectButton* start = currentButton ? currentButton : lastUnlockedButton)
        start->SetSelected(true);

    // -1 means there is no new badge to show.
    if (manager->GetSelectNewMeritBadge() != -1)
        QueueScreenChange(new MeritBadgeMode(manager->GetSelectNewMeritBadge()), Brantle::ModeChangePush);
    // The newest open department's lock was hidden above; it is shown again at full alpha, fades
    // to 0 over 3 s and is hidden, while EndlessUnlockMode is pushed.
    if (manager->GetSelectAdvanceToNextDepartment() && lastUnlockedDepartment >= 0)
    {
        const std::string lockName =
            std::string(manager->GetDepartment(lastUnlockedDepartment).GetTableName()) + "Locked";
        if (auto* lock = OptionalObject<Brantle::ImageSpriteObject>(*this, lockName))
        {
            lock->SetVisible(true);
            lock->SetAlpha(1.0f);
            auto* fade = new Brantle::SerialTask;
            fade->AddTask(new Brantle::AlphaTask(0.0f, LockFadeSeconds));
            fade->AddTask(new Brantle::VisibleTask(false));
            lock->AddTask(fade);
        }
        QueueScreenChange(new EndlessUnlockMode, Brantle::ModeChangePush);
    }
    // StartWalk relies on the selection made above.
    if (manager->GetSelectAdvanceToNextLevel())
        StartWalk();
    // The selection requests are cleared only after all three have been read.
    manager->ClearSelectionAnimation();
}

void LevelSelectMode::Activate()
{
    // Returning to this screen, for example after a pushed screen, makes buttons clickable again.
    m_leaving = false;
    MenuMusic::Instance()->Play();
}

Vector2<float> LevelSelectMode::DabnyPosition(int department, int level) const
{
    LevelManager* manager = LevelManager::Instance();
    if (m_selectedDepartment < 0 || m_selectedDepartment >= FloorCount ||
        !manager->IsValidLevel(department, level))
        return Vector2<float>(0.0f, 0.0f);
    const int number = manager->GetLevelNumber(department, level);
    if (number < 0 || number >= PositionCount)
        return Vector2<float>(0.0f, 0.0f);
    const Floor& floor = Floors[m_selectedDepartment];
    const Vector2<float> p = Position(number);
    // The walker stands 29 px right of a right-to-left spot or 15 px left of a left-to-right one;
    // spot (147, 402) on the first floor gives (132, 419).
    return Vector2<float>(floor.rightToLeft ? p.x + 29.0f : p.x - 15.0f, floor.offset + 419.0f);
}

void LevelSelectMode::SelectLevel(int department, int level)
{
    // The choice is stored first, so DabnyPosition and StartWalk see it.
    m_selectedDepartment = department;
    m_selectedLevel = level;
    AnimatedSpriteObject* figure = Sprite(*this, "DabnySprite");
    AnimatedSpriteObject* arrow = Sprite(*this, "ArrowSprite");
    // The old arrow twitch and any walk in progress are cancelled so they cannot move the sprites
    // after the new placement.
    if (arrow)
        arrow->ClearTasks();
    if (figure)
        figure->ClearNamedTask(WalkTaskName);

    LevelManager* manager = LevelManager::Instance();
    // A level is valid when the manager accepts it and it has both a floor and a spot on this map.
    const bool valid = manager->IsValidLevel(department, level) && department < FloorCount &&
                       manager->GetLevelNumber(department, level) < PositionCount;
    if (valid)
    {
        // A valid pick also becomes the manager's current level at once.
        manager->SetCurrentLevel(department, level);
        const Floor& floor = Floors[department];
        const Vector2<float> p = Position(manager->GetLevelNumber(department, level));
        const char* animation = floor.rightToLeft ? "rightToLeft" : "leftToRight";
        if (figure)
        {
            figure->SetVisible(true);
            figure->setAnimation(animation);
            figure->SetLocation(DabnyPosition(department, level));
        }
        if (arrow)
        {
            arrow->SetVisible(true);
            arrow->setAnimation(animation);
            // The arrow sits at the spot (right-to-left) or 13 px right of it, 17 px below the
            // walker's line, and twitches 3 px in the walking direction.
            const Vector2<float> arrowAt(floor.rightToLeft ? p.x : p.x + 13.0f, floor.offset + 436.0f);
            arrow->SetLocation(arrowAt);
            arrow->AddTask(Twitch(arrowAt, Vector2<float>(floor.rightToLeft ? -3.0f : 3.0f, 0.0f)));
        }
    }
    else
    {
        if (figure)
            figure->SetVisible(false);
        if (arrow)
            arrow->SetVisible(false);
    }

    // The lower panel names the level that Play starts.
    if (auto* caption = OptionalObject<Brantle::TextSpriteObject>(*this, "SelectedLevelText"))
    {
        GameTextManager* texts = GameTextManager::Instance();
        // The caption uses one-based numbers: department 0, level 2 gives "<Level> 1-3: " followed
        // by the nameplate text for running level number plus one.
        caption->SetText(
            valid ? texts->GetText("gametext.Level") + L" " + std::to_wstring(department + 1) + L"-" +
                        std::to_wstring(level + 1) + L": " +
                        texts->GetText("nameplate.level" +
                                       std::to_string(manager->GetLevelNumber(department, level) + 1))
                  : texts->GetText("gametext.ChooseLevel"));
    }

    auto* play = RequireLayoutObject<Brantle::ButtonObject>(*this, LevelSelectLayout, "Play");
    // Play is reset only when its enabled state flips, so moving between two valid levels leaves
    // its twitch running.
    if (play->IsEnabled() == valid)
        return;
    play->SetEnabled(valid);
    play->ClearTasks();
    // The home location is restored before any new twitch, so the cleared twitch cannot leave the
    // button offset.
    play->SetLocation(m_playHome);
    if (valid)
        play->AddTask(Twitch(m_playHome, Vector2<float>(3.0f, 0.0f)));
}

void LevelSelectMode::StartWalk()
{
    AnimatedSpriteObject* figure = Sprite(*this, "DabnySprite");
    LevelManager* manager = LevelManager::Instance();
    if (!figure || !manager->IsValidLevel(m_selectedDepartment, m_selectedLevel) ||
        m_selectedDepartment >= FloorCount)
        return;
    // GetPreviousLevel moves department and level back in place, so the walk starts at the
    // previous level's spot and ends at the selected one.
    int department = m_selectedDepartment;
    int level = m_selectedLevel;
    manager->GetPreviousLevel(department, level);
    const Vector2<float> from = DabnyPosition(department, level);
    const Vector2<float> to = DabnyPosition(m_selectedDepartment, m_selectedLevel);
    figure->SetLocation(from);
    const float h = FloatResource("ControlPtHOffset");
    const float v = FloatResource("ControlPtVOffset");
    const float seconds = FloatResource("MoveTime");
    const float smoothing = FloatResource("MoveSmoothing");
    const bool rightward = from.x < to.x;
    // The control points push h outward along the walk and v vertically: with h 40, walking right
    // from x 100 to 300 puts them at x 140 and 260.
    const Vector2<float> control1 = from + Vector2<float>(rightward ? h : -h, v);
    const Vector2<float> control2 = to + Vector2<float>(rightward ? -h : h, v);
    // The walk is a named task, so SelectLevel can cancel it with ClearNamedTask.
    figure->SetNamedTask(WalkTaskName, new BezierLocationTask(to, control1, control2, seconds, smoothing));
}

void LevelSelectMode::Leave(Brantle::ApplicationMode* next, int operation)
{
    // Every exit sets the flag before queuing, so further clicks are ignored until Activate runs
    // again.
    m_leaving = true;
    QueueScreenChange(next, operation);
}

void LevelSelectMode::HandleMessage(const Brantle::Message& message)
{
    if (m_leaving)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    // Messages that are not button clicks give an empty name and are ignored.
    if (name.IsEmpty())
        return;
    LevelManager* manager = LevelManager::Instance();
    if (name == "Back")
    {
        // ZorbStatTracker's EndGame is called on the way back to the main menu.
        Leave(new MainMenuMode, Brantle::ModeChangePopTo);
        ZorbStatTracker::Instance()->EndGame();
    }
    else if (name == "Play")
    {
        // Play rechecks the stored selection and does nothing when it is invalid.
        if (!manager->IsValidLevel(m_selectedDepartment, m_selectedLevel))
            return;
        // The current level is set again before the tracker's StartGame and the switch to
        // GameMode.
        manager->SetCurrentLevel(m_selectedDepartment, m_selectedLevel);
        ZorbStatTracker::Instance()->StartGame(L"normal");
        Leave(new GameMode(false), Brantle::ModeChangeReplace);
    }
    else if (name == "Prologue")
        Leave(manager->CreatePrologueMode(), Brantle::ModeChangeReplace);
    else if (name == "Epilogue")
        Leave(manager->CreateEpilogueMode(), Brantle::ModeChangeReplace);
    else if (name == "ExpertEpilogue")
        Leave(manager->CreateExpertEpilogueMode(), Brantle::ModeChangeReplace);
    else
    {
        // Any other name is matched against "<DepartmentNames entry> Intro" or " Outro" for each
        // department type; a match replaces this screen with that department's intro or outro.
        for (int type = 0; type < DepartmentType::Count; ++type)
        {
            const std::string department = DepartmentNames[type];
            if (name == Brantle::InternedName(department + " Intro"))
                Leave(manager->CreateDepartmentIntroMode(type), Brantle::ModeChangeReplace);
            else if (name == Brantle::InternedName(department + " Outro"))
                Leave(manager->CreateDepartmentOutroMode(type), Brantle::ModeChangeReplace);
        }
    }
}
} // namespace Quillbeck
