// A new profile's first level: the belt's first good, with a customer on the
// floor, brings the first hint, pointing at that good. Under Xvfb
// (tests/System/FirstHintScreenshot.sh) the picture goes to
// <build>/artifacts/FirstHint.png.
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Floor/Conveyer.h"
#include "Floor/GamePiece.h"
#include "Foundation/GameTextManager.h"
#include "Level/GameInterruptMode.h"
#include "Level/TutorialEventManager.h"
#include "Level/TutorialEventPointer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TutorialEventPointer* ShownPointer(PlayHarness& harness)
{
    auto* overlay = harness.TopAs<GameInterruptMode>();
    return overlay ? dynamic_cast<TutorialEventPointer*>(overlay->GetInterruptObject()) : nullptr;
}

TEST(ConveyerHintTest, TheFirstGoodBringsTheFirstHint)
{
    PlayHarness harness;
    TutorialEventManager* tutorials = TutorialEventManager::Instance();
    ASSERT_TRUE(tutorials->IsEnabled());
    ASSERT_FALSE(tutorials->GetEvent(TutorialEventType::ObjectAppears).seen) << "a new profile";
    LevelTest::PlayCareerLevel(harness, 0, 0);
    Brantle::ApplicationMode* play = harness.Top();

    const std::wstring hint = GameTextManager::Instance()->GetText("gametext.TutorialObjectAppears");
    TutorialEventPointer* pointer = nullptr;
    for (int i = 0; i < 50 * 60 && !pointer; ++i)
    {
        harness.Step();
        TutorialEventPointer* shown = ShownPointer(harness);
        if (shown && shown->GetText() == hint)
            pointer = shown;
        else if (shown && !harness.TopAs<GameInterruptMode>()->IsClosing())
            harness.TryClick("CloseButton");
    }
    ASSERT_NE(pointer, nullptr) << "no first hint in a minute: " << harness.Log();
    EXPECT_TRUE(tutorials->GetEvent(TutorialEventType::ObjectAppears).seen);
    EXPECT_FALSE(harness.FindType("Customer", play).empty());

    // The arrow points at a good on a belt; the good may have moved on while
    // earlier boxes were shown, but not off its belt.
    bool onABelt = false;
    std::string goods;
    for (Brantle::Object* object : harness.FindType("Conveyer", play))
        if (auto* belt = dynamic_cast<Conveyer*>(object); belt && belt->GetFrontPiece())
        {
            onABelt = onABelt || belt->GetBounds().ContainsPoint(pointer->GetPoint());
            const Brantle::Rect<float>& bounds = belt->GetFrontPiece()->GetBounds();
            goods += " (" + std::to_string(bounds.x) + ", " + std::to_string(bounds.y) + ")";
        }
    EXPECT_TRUE(onABelt) << pointer->GetPoint().x << ", " << pointer->GetPoint().y << "; front goods at"
                         << goods;
    harness.StepSeconds(0.5f);
    harness.Screenshot("FirstHint");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
} // namespace
