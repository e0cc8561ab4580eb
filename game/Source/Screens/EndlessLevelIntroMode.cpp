/*
 * Builds the dialog that opens an endless shift. Enter loads the screen group and layout and fills
 * the department, shift and quota labels. It then adds two hidden DollarText numbers; each one
 * flies in after the one before it has landed. The OK button is scheduled to show once both
 * numbers are in, and all of this timing counts from the end of the slide-in. HandleMessage turns
 * the first OK click into a slide-out and a pop.
 */
#include "Screens/EndlessLevelIntroMode.h"

#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/LocationTask.h"
#include "Framework/Message.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Level/DollarText.h"
#include "Level/LevelManager.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

constexpr const char* EndlessLevelIntroLayout = "EndlessLevelIntro";
constexpr float NumberDepth = 2.0f;
constexpr float FlightSeconds = 0.25f;
// The numbers land on these spots. Each flight starts at its target plus FlightOffset, so the
// shift number starts at (810, 186).
const Vector2<float> ShiftTarget(410.0f, 266.0f);
const Vector2<float> QuotaTarget(410.0f, 335.0f);
const Vector2<float> FlightOffset(400.0f, -80.0f);

// After delay: show, jump off the target and fly onto it.
Brantle::SerialTask* FlyIn(float delay, const Vector2<float>& target)
{
    auto* task = new Brantle::SerialTask;
    task->AddTask(new Brantle::TimedTask(delay));
    task->AddTask(new Brantle::VisibleTask(true));
    task->AddTask(new Brantle::LocationTask(target + FlightOffset));
    task->AddTask(new Brantle::LocationTask(target, FlightSeconds, 0.0f));
    return task;
}
} // namespace

EndlessLevelIntroMode::EndlessLevelIntroMode(int shiftNumber, int quota)
    : SlidingWindowMode(Brantle::ModeDrawKind::Modal), m_shiftNumber(shiftNumber), m_quota(quota)
{
}

void EndlessLevelIntroMode::Enter()
{
    LoadScreenGroup(L"EndlessLevelIntro");
    Brantle::Layout* layout = CreateScreenLayout(EndlessLevelIntroLayout);
    AttachLayout(layout);

    GameTextManager* texts = GameTextManager::Instance();
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelIntroLayout, "DepartmentText")
        ->SetText(LevelManager::Instance()->GetEndlessDepartmentDisplayNameCaps());
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelIntroLayout, "Shift")
        ->SetText(texts->GetText("gametext.Shift"));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelIntroLayout, "Quota")
        ->SetText(texts->GetText("gametext.NormalSaleGoal"));
    auto* ok = RequireLayoutObject<Brantle::ButtonObject>(*this, EndlessLevelIntroLayout, "OK");

    // Timeline, with S as the slide-in time: the shift number appears and flies at S and lands at
    // S+0.25. The quota flies at S+0.25 and lands at S+0.5, which is also when OK shows.
    float t = GetSlideInTime();
    for (const auto& [value, dollarSign, target] :
         {std::tuple{m_shiftNumber, false, ShiftTarget}, std::tuple{m_quota, true, QuotaTarget}})
    {
        auto* number = new DollarText(NumberDepth, value, 2, dollarSign);
        number->SetAlignment(1, 1);
        number->SetVisible(false);
        AddObject(number);
        AttachObject(number);
        number->AddTask(FlyIn(t, target));
        // Moves the clock on by one flight, so the next number starts only when this one has
        // landed and OK waits for the last one.
        t += FlightSeconds;
    }
    ok->SetVisible(false);
    ok->AddTask(Brantle::DelayTask(t, new Brantle::VisibleTask(true)));
    SlidingWindowMode::Enter();
}

void EndlessLevelIntroMode::HandleMessage(const Brantle::Message& message)
{
    // m_leaving drops any later click, so the slide-out and the pop are queued only once.
    if (!m_leaving && ClickedButtonName(*this, message) == "OK")
    {
        m_leaving = true;
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }
}
} // namespace Quillbeck
