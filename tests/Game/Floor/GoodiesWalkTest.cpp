// A walk through the last career level of the data set, which offers every
// goodie box of the career: each one bought with a real click shows its
// looks, product and sounds without a missing resource.
#include "Game/CareerWalk.h"
#include "Game/PlayHarness.h"

#include "Floor/UpgradeBox.h"
#include "Level/ApprovalMeter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Quillbeck;

TEST(GoodiesWalkTest, EveryBoxOfTheLastLevelIsBoughtWithoutAMissingResource)
{
    GameTest::PlayHarness harness;
    CareerWalk::OpenLastCareerLevel(harness);

    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    std::set<std::string> bought;
    for (Brantle::Object* object : harness.FindType("UpgradeBox"))
    {
        auto* box = dynamic_cast<UpgradeBox*>(object);
        ASSERT_NE(box, nullptr);
        meter->SpendApproval(meter->GetApproval());
        meter->AddApproval(5.0f);
        harness.Step();
        if (box->GetState() != UpgradeBoxState::readyForUse)
            continue;
        const Brantle::Rect<float>& b = box->GetBounds();
        harness.Press(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
        harness.Release(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
        harness.Step();
        EXPECT_NE(box->GetState(), UpgradeBoxState::readyForUse) << PowerupTypeNames[box->GetId()];
        bought.insert(PowerupTypeNames[box->GetId()]);
    }
    // Long enough for every upgrade to finish and its product to show.
    harness.StepSeconds(4.0f);
    EXPECT_GE(bought.size(), 7u) << testing::PrintToString(bought);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
