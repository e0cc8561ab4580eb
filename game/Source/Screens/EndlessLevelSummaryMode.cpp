/*
 * Builds the cash summary shown after an endless shift and chains its reveal on a clock and two
 * cue points. Enter fills the labels and puts the run's shift number into the owner's line. It
 * flies in three cash numbers a Step apart, then shows a starburst, grows the owner and grows the
 * bubble. The bubble's text and then the OK button follow in turn, and HandleMessage slides out
 * and pops on the first OK click.
 */
#include "Screens/EndlessLevelSummaryMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/MessageFormatter.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/TaskSequences.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/Message.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Level/DollarText.h"
#include "Level/EndlessGame.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

constexpr const char* EndlessLevelSummaryLayout = "EndlessLevelSummary";
constexpr float EndlessLevelSummaryNumberDepth = 10.0f;
constexpr float StarburstDepth = 2.0f;
constexpr float Step = 0.25f;
constexpr float EndlessLevelSummaryFlightSeconds = 0.25f;
constexpr float OwnerGrowSeconds = 0.25f;
constexpr float BubbleGrowSeconds = 0.33f;
constexpr float OkDelay = 0.5f;
const Vector2<float> StarburstLocation(304.0f, 237.0f);

// One cash number's flight: its value, image set, alignment, and the spots it starts from and
// lands on.
struct Flight
{
    int value;
    int imageSet;
    int hAlign;
    int vAlign;
    Vector2<float> start;
    Vector2<float> end;
};
} // namespace

EndlessLevelSummaryMode::EndlessLevelSummaryMode(int extraCash)
    : SlidingWindowMode(Brantle::ModeDrawKind::Modal), m_extraCash(extraCash)
{
}

void EndlessLevelSummaryMode::Enter()
{
    LoadScreenGroup(L"EndlessLevelSummary");
    Brantle::Layout* layout = CreateScreenLayout(EndlessLevelSummaryLayout);
    AttachLayout(layout);

    GameTextManager* texts = GameTextManager::Instance();
    const EndlessGame* run = EndlessGame::Instance();
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSummaryLayout, "NewCashText")
        ->SetText(texts->GetText("gametext.EndlessSummaryNewCash"));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSummaryLayout, "OldCashText")
        ->SetText(texts->GetText("gametext.EndlessSummaryOldCash"));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSummaryLayout, "TotalCashText")
        ->SetText(texts->GetText("gametext.EndlessSummaryTotalCash"));
    auto* boffoText =
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSummaryLayout, "BoffoText");
    // The run's shift number fills the placeholder in the owner's line.
    boffoText->SetText(
        (Brantle::MessageFormatter(texts->GetText("gametext.EndlessSummaryBoffo")) % run->GetShiftNumber())
            .Str());
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelSummaryLayout, "PigText")
        ->SetText(texts->GetText("gametext.ExtraCash"));
    auto* owner = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSummaryLayout, "Boffo");
    auto* bubble =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelSummaryLayout, "Bubble");
    auto* ok = RequireLayoutObject<Brantle::ButtonObject>(*this, EndlessLevelSummaryLayout, "OK");

    // The shown old cash is derived from the total, so old + new = total always holds.
    const int total = run->GetUpgradeCash();
    // Example with 120 extra cash and an upgrade cash total of 500: the lines read 120, 380 and
    // 500. The total uses image set 3 and its own alignment.
    const Flight flights[] = {
        {m_extraCash, 2, 2, 2, Vector2<float>(850.0f, 120.0f), Vector2<float>(526.0f, 152.0f)},
        {total - m_extraCash, 2, 2, 2, Vector2<float>(850.0f, 160.0f), Vector2<float>(526.0f, 196.0f)},
        {total, 3, 1, 1, Vector2<float>(850.0f, 300.0f), Vector2<float>(399.0f, 344.0f)},
    };
    // t tracks the main clock, while wait only staggers the three numbers. With S as the slide-in
    // time they appear at S, S+0.25 and S+0.5, and each lands 0.25 s later, the last one at
    // S+0.75.
    float t = GetSlideInTime();
    float wait = t;
    for (const Flight& flight : flights)
    {
        auto* number = new DollarText(EndlessLevelSummaryNumberDepth, flight.value, flight.imageSet, true);
        number->SetAlignment(flight.hAlign, flight.vAlign);
        number->SetVisible(false);
        auto* task = new Brantle::SerialTask;
        task->AddTask(new Brantle::TimedTask(wait));
        task->AddTask(new Brantle::VisibleTask(true));
        task->AddTask(new Brantle::LocationTask(flight.start));
        task->AddTask(new Brantle::LocationTask(flight.end, EndlessLevelSummaryFlightSeconds, 0.0f));
        number->AddTask(task);
        AddObject(number);
        AttachObject(number);
        wait += Step;
    }
    // Brings t to S+0.75, when the last number has landed; the starburst shows at that moment.
    t += 3 * Step;

    auto* starburst = new AnimatedSpriteObject(StarburstDepth, "SummaryStarbustSpriteType");
    starburst->SetLocation(StarburstLocation);
    starburst->SetVisible(false);
    starburst->setAnimation("default");
    auto* burst = new Brantle::SerialTask;
    burst->AddTask(new Brantle::TimedTask(t));
    burst->AddTask(new Brantle::VisibleTask(true));
    burst->AddTask(new Brantle::LocationTask(StarburstLocation));
    starburst->AddTask(burst);
    AddObject(starburst);
    AttachObject(starburst);
    t += Step;

    // The owner grows from zero between S+1.0 and S+1.25, and the bubble starts growing at S+1.25.
    owner->SetScale(Vector2<float>(0.0f, 0.0f));
    owner->AddTask(
        Brantle::DelayTask(t, new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), OwnerGrowSeconds)));
    t += OwnerGrowSeconds;

    Brantle::CuePoint* bubbleShown = Brantle::CuePoint::CreateAnonymousCuePoint();
    Brantle::CuePoint* textShown = Brantle::CuePoint::CreateAnonymousCuePoint();
    bubble->SetVisible(false);
    bubble->SetScale(Vector2<float>(0.0f, 0.0f));
    // The bubble grows from zero to full size in 0.33 s, so bubbleShown fires at about S+1.58.
    auto* grow = new Brantle::SerialTask;
    grow->AddTask(new Brantle::TimedTask(t));
    grow->AddTask(new Brantle::VisibleTask(true));
    grow->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), BubbleGrowSeconds));
    grow->AddTask(new Brantle::CuePointTask(bubbleShown));
    bubble->AddTask(grow);

    boffoText->SetVisible(false);
    // The text waits on bubbleShown rather than on a time, then fires textShown once it is
    // visible.
    auto* say = new Brantle::SerialTask;
    say->AddTask(new Brantle::CuePointTask(bubbleShown));
    say->AddTask(new Brantle::VisibleTask(true));
    say->AddTask(new Brantle::CuePointTask(textShown));
    boffoText->AddTask(say);

    ok->SetVisible(false);
    // OK shows 0.5 s after textShown, at about S+2.08.
    ok->AddTask(PrependCuePoint(textShown, Brantle::DelayTask(OkDelay, new Brantle::VisibleTask(true))));

    Brantle::BASSSoundManager::PlaySound("SFX_LevelOutro", 1, 1.0f);
    SlidingWindowMode::Enter();
}

void EndlessLevelSummaryMode::Activate()
{
    // Adds nothing to the sliding window's own activation.
    SlidingWindowMode::Activate();
}

void EndlessLevelSummaryMode::HandleMessage(const Brantle::Message& message)
{
    // m_leaving keeps later clicks from queuing the slide-out and pop again.
    if (!m_leaving && ClickedButtonName(*this, message) == "OK")
    {
        m_leaving = true;
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }
}
} // namespace Quillbeck
