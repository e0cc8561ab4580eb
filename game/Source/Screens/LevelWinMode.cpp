/*
 * Builds the win result screen once in Enter and then waits for whichever trigger comes first.
 * Enter fills the layout texts and adds a count sprite beside each tally line. It starts the glow
 * pulse, the quota picture pop-in and the sliding dollar total, and plays the outro sound. The
 * texts and counts stay hidden for ShowDelay seconds. The Update timer, MouseDown and the button
 * messages all pass through Leave, whose m_leaving flag lets only the first of them queue a screen
 * change.
 */
#include "Screens/LevelWinMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/TextConversion.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Application.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/RepeatingTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Level/DollarText.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/MainMenuMode.h"

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
constexpr const char* LevelWinLayout = "LevelWin";
// The one pause shared by the text reveal and the dollar slide, so that both start at the same
// moment.
constexpr float ShowDelay = 0.25f;

// A two-float resource; (0, 0) when missing.
Vector2<float> VectorResource(const char* name)
{
    // Get gives a pointer that is null when the resource is missing, and that case falls back to
    // the origin.
    const Vector2<float>* value = Brantle::ResourcePtr<Vector2<float>>(name).Get();
    return value ? *value : Vector2<float>(0.0f, 0.0f);
}

// The delay task goes on the Object while hiding goes through IVisible, so callers pass the same
// sprite as both arguments.
void ShowLater(Brantle::Object& object, Brantle::IVisible& visible)
{
    visible.SetVisible(false);
    object.AddTask(Brantle::DelayTask(ShowDelay, new Brantle::VisibleTask(true)));
}
} // namespace

// Only stores the results; everything visible is built later, in Enter.
LevelWinMode::LevelWinMode(int dollars, bool madeExpertQuota, int requestsFulfilled, int fullCartsSameColor,
                           int fullCartsMixedColor, bool hideRequests)
    : ApplicationMode(Brantle::ModeDrawKind::Modal), m_dollars(dollars), m_madeExpertQuota(madeExpertQuota),
      m_requestsFulfilled(requestsFulfilled), m_fullCartsSameColor(fullCartsSameColor),
      m_fullCartsMixedColor(fullCartsMixedColor), m_hideRequests(hideRequests)
{
}

void LevelWinMode::Enter()
{
    LoadScreenGroup(L"LevelWin");
    CreateScreenLayout(LevelWinLayout);
    GameTextManager& texts = *GameTextManager::Instance();
    LevelManager& manager = *LevelManager::Instance();
    // Looks up a named text sprite in the "LevelWin" layout, so the later lines only name the
    // object they need.
    auto text = [&](const char* name)
    { return RequireLayoutObject<Brantle::TextSpriteObject>(*this, LevelWinLayout, name); };

    Brantle::TextSpriteObject* quota = text("QuotaText");
    quota->SetText(texts.GetText(m_madeExpertQuota ? "gametext.YouMadeSuperQuota" : "gametext.YouMadeQuota"));
    Brantle::TextSpriteObject* department = text("DepartmentText");
    department->SetText(manager.GetCurrentDepartmentDisplayNameCaps());
    Brantle::TextSpriteObject* level = text("LevelNumberText");
    // Builds "<Level> D-L" from the manager's current position, so department 2, level 3 reads
    // "<Level> 2-3".
    level->SetText(texts.GetText("gametext.Level") + L" " +
                   std::to_wstring(manager.GetCurrentDepartmentNumber()) + L"-" +
                   std::to_wstring(manager.GetCurrentLevelNumberInDepartment()));
    for (Brantle::TextSpriteObject* sprite : {quota, department, level})
        ShowLater(*sprite, *sprite);

    const Vector2<float> numbersOffset = VectorResource("LevelInfoNumbersOffset");
    // The table pairs each layout line name with its count, in the order the lines are filled.
    const std::pair<const char*, int> lines[] = {{"FullCartsMixedColor", m_fullCartsMixedColor},
                                                 {"FullCartsSameColor", m_fullCartsSameColor},
                                                 {"Requests", m_requestsFulfilled}};
    for (const auto& [name, count] : lines)
    {
        Brantle::TextSpriteObject* line = text(name);
        // A hidden requests line gets no count sprite either, so its number never shows.
        if (m_hideRequests && std::string(name) == "Requests")
        {
            line->SetVisible(false);
            continue;
        }
        // The layout gives the line its text key.
        line->SetText(texts.GetText(Brantle::ToUtf8(line->GetText())));
        // For example, a line at x 400 whose text is 200 px wide puts its count at x 500 plus the
        // offset's x. A line without a font gives width 0, which puts the count at the line's
        // location plus the offset.
        const float width = line->GetFont()
                                ? static_cast<float>(line->GetFont()->GetTextWidth(line->GetText().c_str()))
                                : 0.0f;
        // The count reads as part of its line: the line's font, colour and baseline.
        auto* number = new Brantle::TextSpriteObject(
            line->GetDepth() + 0.1f, line->GetLocation() + Vector2<float>(width / 2.0f, 0.0f) + numbersOffset,
            std::to_wstring(count), line->GetFont(), line->GetColor(), 0.0f);
        number->SetVAlign(line->GetVAlign());
        AddObject(number);
        ShowLater(*line, *line);
        ShowLater(*number, *number);
    }

    auto* glow = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelWinLayout, "Glow");
    // Scale 0 makes the glow grow to 1.03 over 0.5 s. After that it swings between 1.0 and 1.03,
    // one second each way, for as long as the screen lives.
    glow->SetScale({0.0f, 0.0f});
    glow->AddTask(new Brantle::SerialTask(
        new Brantle::ScaleTask(Vector2<float>(1.03f, 1.03f), 0.5f),
        new Brantle::RepeatingTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 1.0f),
                                   new Brantle::ScaleTask(Vector2<float>(1.03f, 1.03f), 1.0f))));

    auto* picture = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelWinLayout, "LevelWinImage");
    picture->SetImage(Brantle::ResourcePtr<Brantle::Graphics::Image>(
                          m_madeExpertQuota ? "LevelWinSuperQuota" : "LevelWinNormalQuota")
                          .Get());
    // The picture pops from nothing to full size in 0.25 s, with no delay, ahead of the texts.
    picture->SetScale({0.0f, 0.0f});
    picture->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.25f));

    auto* total = new DollarText(4.0f, m_dollars, 2, true);
    total->SetAlignment(1, 1);
    // The total starts at DollarTextStart and, after ShowDelay, slides to DollarTextEnd in 0.25 s.
    total->SetLocation(VectorResource("DollarTextStart"));
    total->AddTask(
        Brantle::DelayTask(ShowDelay, new Brantle::LocationTask(VectorResource("DollarTextEnd"), 0.25f)));
    AddObject(total);

    Brantle::BASSSoundManager::PlaySound("SFX_LevelOutro", 1, 1.0f);
}

void LevelWinMode::Update(float dt)
{
    // From the 5.25 s mark GoNext runs every frame, but Leave turns every call after the first
    // into a no-op.
    ApplicationMode::Update(dt);
    m_elapsed += dt;
    if (m_elapsed >= AutoAdvanceSeconds)
        GoNext();
}

Brantle::MessageResult LevelWinMode::MouseDown(Brantle::MouseButton, int, int)
{
    // This ignores which button was pressed and where.
    GoNext();
    return Brantle::MessageResult::Handled;
}

// Returns true the first time and false afterwards, so each exit path asks it before queueing
// anything.
bool LevelWinMode::Leave()
{
    if (m_leaving)
        return false;
    m_leaving = true;
    return true;
}

void LevelWinMode::GoNext()
{
    if (!Leave())
        return;
    LevelManager* manager = LevelManager::Instance();
    // The advance is marked before the manager is asked for the next screen.
    manager->SetPendingAdvance();
    if (Brantle::ApplicationMode* next = manager->NextMode())
    {
        // The two pops remove this screen and the play screen under it, and the next screen is
        // then pushed in their place.
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(next, Brantle::ModeChangePush);
    }
    else
        QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
}

void LevelWinMode::HandleMessage(const Brantle::Message& message)
{
    if (IsButtonClick(message, "NextLevel"))
        GoNext();
    else if (IsButtonClick(message, "RetryLevel"))
    {
        if (!Leave())
            return;
        // Retry uses the same two pops and a fresh GameMode(false), but without SetPendingAdvance.
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(new GameMode(false), Brantle::ModeChangePush);
    }
    else if (IsButtonClick(message, "MainMenuWin") || IsButtonClick(message, "MainMenuFail"))
    {
        // Both the win and fail main-menu buttons lead to the same PopTo onto a new main menu.
        if (Leave())
            QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
    }
    else if (IsButtonClick(message, "Quit"))
    {
        // Quit closes the window directly instead of queueing a screen change.
        if (Leave())
            Brantle::Application::GetWindow()->Close();
    }
}
} // namespace Quillbeck
