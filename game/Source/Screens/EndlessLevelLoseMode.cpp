/*
 * Builds the dialog that ends an endless run and drives its timed reveal. Enter attaches the main
 * layout plus one of two reason layouts and fills the labels, then puts everything else on tasks.
 * The shift's sale appears a second after the slide-in, the lighting fades in, the character
 * scales, and the bubble grows and fires the bubbleShown cue point. That cue shows the bubble text
 * and any high-score line, and it starts the flights of the run's counts and their labels. The
 * last flight fires countsShown, which leads to the OK button, and HandleMessage queues the screen
 * changes on the first OK click.
 */
#include "Screens/EndlessLevelLoseMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Random.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/TaskSequences.h"
#include "Framework/AlphaTask.h"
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
#include "Level/LevelManager.h"
#include "Screens/EndlessLevelSelectMode.h"
#include "Screens/HighScoresMode.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

constexpr const char* EndlessLevelLoseLayout = "EndlessLevelLose";
constexpr float SaleDepth = 2.0f;
constexpr float CountDepth = 7.0f;
constexpr float EndlessLevelLoseFlightSeconds = 0.25f;
const Vector2<float> SaleLocation(368.0f, 340.0f);
// The run's numbers beside their layout texts "Shifts" and "Earned": the
// total starts far enough left to hold a long run's seven glyphs on the panel,
// and both lines stand clear of the bubble below.
const Vector2<float> ShiftsLocation(640.0f, 124.0f);
const Vector2<float> TotalLocation(598.0f, 164.0f);
const Vector2<float> EndlessLevelLoseFlightOffset(400.0f, -80.0f);

// Wait for the bubble, then after delay: show, jump off the place and fly back onto it.
Brantle::SerialTask* FlyInAfter(Brantle::CuePoint* cue, float delay, const Vector2<float>& place)
{
    auto* task = new Brantle::SerialTask;
    task->AddTask(new Brantle::CuePointTask(cue));
    task->AddTask(new Brantle::TimedTask(delay));
    task->AddTask(new Brantle::VisibleTask(true));
    task->AddTask(new Brantle::LocationTask(place + EndlessLevelLoseFlightOffset));
    task->AddTask(new Brantle::LocationTask(place, EndlessLevelLoseFlightSeconds, 0.0f));
    return task;
}
} // namespace

EndlessLevelLoseMode::EndlessLevelLoseMode(bool tooManyMistakes, int quota, int shiftSale, int shiftNumber,
                                           int highScoreRank)
    : SlidingWindowMode(Brantle::ModeDrawKind::Modal), m_highScoreRank(highScoreRank),
      m_tooManyMistakes(tooManyMistakes), m_quota(quota), m_shiftSale(shiftSale), m_shiftNumber(shiftNumber)
{
}

void EndlessLevelLoseMode::Enter()
{
    LoadScreenGroup(L"EndlessLevelLose");
    Brantle::Layout* layout = CreateScreenLayout(EndlessLevelLoseLayout);
    AttachLayout(layout);

    GameTextManager* texts = GameTextManager::Instance();
    LevelManager* manager = LevelManager::Instance();
    std::wstring bubbleMessage;
    // A missed quota adds its own layout with the goal line: the goal text followed by " $" and
    // the quota, so a quota of 1500 ends in " $1500". Too many mistakes adds the other layout and
    // changes only the bubble text.
    if (!m_tooManyMistakes)
    {
        Brantle::Layout* goalLayout = CreateScreenLayout("EndlessLevelLoseNotEnoughDollars");
        AttachLayout(goalLayout);
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, "EndlessLevelLoseNotEnoughDollars", "Goal")
            ->SetText(texts->GetText("gametext.NormalSaleGoal") + L" $" + std::to_wstring(m_quota));
        bubbleMessage = texts->GetText("gametext.EndlessLevelLoseQuota");
    }
    else
    {
        Brantle::Layout* mistakesLayout = CreateScreenLayout("EndlessLevelLoseTooManyMistakes");
        AttachLayout(mistakesLayout);
        bubbleMessage = texts->GetText("gametext.EndlessLevelLoseMistakes");
    }

    // A nameplate of one of the career's levels, 1 to the level count inclusive.
    const int level = Brantle::RandomIntInRange(1, manager->GetTotalLevelCount() + 1);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "NameplateText")
        ->SetText(texts->GetText("nameplate.level" + std::to_string(level)));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "DepartmentText")
        ->SetText(manager->GetEndlessDepartmentDisplayNameCaps());
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "LevelNumberText")
        ->SetText(texts->GetText("gametext.Shift") + L" " + std::to_wstring(m_shiftNumber));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "TotalSale")
        ->SetText(texts->GetText("gametext.TotalSale"));

    const float slideIn = GetSlideInTime();
    auto* sale = new DollarText(SaleDepth, m_shiftSale, 2, true);
    sale->SetAlignment(1, 1);
    sale->SetLocation(SaleLocation);
    sale->SetVisible(false);
    // The sale shows at slide-in plus 1 s, the same moment the bubble starts to grow.
    sale->AddTask(Brantle::DelayTask(slideIn + 1.0f, new Brantle::VisibleTask(true)));
    AddObject(sale);
    AttachObject(sale);

    // The shift the run ended in was not completed. Ending in shift 3 gives 2 completed shifts;
    // ending in the first shift gives 0.
    const int shiftsDone = m_shiftNumber - 1;
    auto* shiftsText =
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "Shifts");
    auto* earnedText =
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "Earned");
    // The singular label is used only for exactly one completed shift; 0 and 2 or more use the
    // plural.
    shiftsText->SetText(texts->GetText(shiftsDone == 1 ? "gametext.Shift" : "gametext.Shifts"));
    earnedText->SetText(texts->GetText("gametext.EndlessLevelLoseAndEarned"));

    auto* lighting =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelLoseLayout, "Lighting");
    // The lighting starts transparent, and its fade waits until the slide-in is over.
    lighting->SetAlpha(0.0f);
    lighting->AddTask(Brantle::DelayTask(slideIn, new Brantle::AlphaTask(1.0f, 1.0f)));
    auto* character = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelLoseLayout, "Dabny");
    character->AddTask(
        Brantle::DelayTask(slideIn, new Brantle::ScaleTask(Vector2<float>(0.8f, 0.8f), 1.3f, 2.0f)));

    Brantle::CuePoint* bubbleShown = Brantle::CuePoint::CreateAnonymousCuePoint();
    Brantle::CuePoint* countsShown = Brantle::CuePoint::CreateAnonymousCuePoint();
    auto* bubble = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelLoseLayout, "Bubble");
    bubble->SetVisible(false);
    bubble->SetScale(Vector2<float>(0.0f, 0.0f));
    // Bubble timeline, with S as the slide-in time: it is shown at S+1, grows from zero to 1.05 in
    // 0.4 s and settles to 1.0 in 0.1 s, so bubbleShown fires at S+1.5. Everything that follows
    // waits on that cue rather than on a clock.
    auto* grow = new Brantle::SerialTask;
    grow->AddTask(new Brantle::TimedTask(slideIn + 1.0f));
    grow->AddTask(new Brantle::VisibleTask(true));
    grow->AddTask(new Brantle::ScaleTask(Vector2<float>(1.05f, 1.05f), 0.4f));
    grow->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.1f));
    grow->AddTask(new Brantle::CuePointTask(bubbleShown));
    bubble->AddTask(grow);

    auto* boffoText =
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "BoffoText");
    boffoText->SetText(bubbleMessage);
    boffoText->SetVisible(false);
    boffoText->AddTask(PrependCuePoint(bubbleShown, new Brantle::VisibleTask(true)));

    auto* highScoreText =
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelLoseLayout, "HighScoreText");
    highScoreText->SetVisible(false);
    // A rank of -1 means the run took no place in the table; the line then stays hidden and gets
    // no text.
    if (m_highScoreRank != -1)
    {
        // Only the top of the table is a new high score; a lower place made the table.
        highScoreText->SetText(texts->GetText(m_highScoreRank == 1
                                                  ? "gametext.EndlessLevelLoseHighScore"
                                                  : "gametext.EndlessLevelLoseMadeHighScores"));
        highScoreText->AddTask(PrependCuePoint(bubbleShown, new Brantle::VisibleTask(true)));
    }

    auto* shifts = new DollarText(CountDepth, shiftsDone, 2, false);
    shifts->SetAlignment(2, 1);
    shifts->SetLocation(ShiftsLocation);
    auto* total = new DollarText(CountDepth, EndlessGame::Instance()->GetTotalDollars(), 2, true);
    total->SetAlignment(0, 1);
    total->SetLocation(TotalLocation);
    for (DollarText* number : {shifts, total})
    {
        number->SetVisible(false);
        AddObject(number);
        AttachObject(number);
    }
    shiftsText->SetVisible(false);
    earnedText->SetVisible(false);
    shifts->AddTask(FlyInAfter(bubbleShown, 0.5f, ShiftsLocation));
    // Each label flies back onto the spot the layout gave it, so moving the label in the layout
    // moves where it lands.
    shiftsText->AddTask(FlyInAfter(bubbleShown, 0.5f, shiftsText->GetLocation()));
    // Counts timeline after the bubble cue C: the shifts number and its label show at C+0.5 and
    // land at C+0.75. The total and its label show at C+1.0 and land at C+1.25.
    total->AddTask(FlyInAfter(bubbleShown, 1.0f, TotalLocation));
    Brantle::SerialTask* earned = FlyInAfter(bubbleShown, 1.0f, earnedText->GetLocation());
    // countsShown is appended to one of the later flights, so it fires at C+1.25, after all four
    // flights have landed. Hanging it on a 0.5 s flight would bring OK in early.
    earned->AddTask(new Brantle::CuePointTask(countsShown));
    earnedText->AddTask(earned);

    auto* ok = RequireLayoutObject<Brantle::ButtonObject>(*this, EndlessLevelLoseLayout, "OK");
    ok->SetVisible(false);
    // OK shows half a second after countsShown, at C+1.75, which is the slide-in plus 3.25 s.
    ok->AddTask(PrependCuePoint(countsShown, Brantle::DelayTask(0.5f, new Brantle::VisibleTask(true))));

    Brantle::BASSSoundManager::PlaySound("SFX_LevelLose", 1, 1.0f);
    SlidingWindowMode::Enter();
}

void EndlessLevelLoseMode::HandleMessage(const Brantle::Message& message)
{
    // Ignores every message except an OK click, and ignores any click after the first, so the
    // changes are queued only once.
    if (m_leaving || ClickedButtonName(*this, message) != "OK")
        return;
    m_leaving = true;
    // This is queued before the push, so the high-score screen lands on top of the select screen
    // that PopTo leaves; the rank is passed on to that screen.
    QueueScreenChange(new EndlessLevelSelectMode, Brantle::ModeChangePopTo);
    if (m_highScoreRank != -1)
        QueueScreenChange(
            new HighScoresMode(LevelManager::Instance()->GetEndlessDepartmentType(), m_highScoreRank),
            Brantle::ModeChangePush);
}
} // namespace Quillbeck
