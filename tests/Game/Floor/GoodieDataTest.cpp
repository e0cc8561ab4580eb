// The goodie boxes' and the storage shelf's pictures and sounds in the real
// data set: every sprite type with its animations, the ones the boxes wait on
// ending, and the frame sizes the floor code places things by.
#include "Game/PlayHarness.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace Quillbeck;

TEST(GoodieDataTest, EverySpriteTypeHasItsAnimationsAndSizes)
{
    GameTest::PlayHarness harness;
    struct Case
    {
        std::string type;
        std::vector<std::string> animations; // empty: a still picture
        std::vector<std::string> ending;     // of those, the ones that must end
        int frames;
        int width, height;
    };
    const std::vector<std::string> station = {"waitingOnApproval", "readyForUse", "upgradeComing",
                                              "upgrading"};
    std::vector<Case> cases = {
        {"ThumbSpriteType", {"on", "off"}, {}, 2, 16, 17},
        {"UpgradeBoxShineSpriteType", {"play"}, {"play"}, 8, 91, 70},
        {"UpgradeBoxDomeSpriteType",
         {"waitingOnApproval", "readyForUse", "disabled", "upgradeGenerated"},
         {"disabled", "upgradeGenerated"},
         12,
         97,
         76},
        {"UpgradeBoxBaseSpriteType", {"disabled", "upgradeGenerated"}, {"upgradeGenerated"}, 4, 97, 30},
        {"UpgradeBoxEffectSpriteType", {"default"}, {"default"}, 8, 89, 80},
        {"GiftPowerupSpriteType", {}, {}, 1, 26, 26},
        {"StorageStationSpriteType", {}, {}, 4, 120, 128},
        {"CustomerStationUpgradeBoxSpriteType", station, {}, 9, 150, 40},
        {"StorageStationUpgradeBoxSpriteType", station, {}, 9, 150, 40},
    };
    for (const char* goodie : {"Sweets", "SuperSweets", "Returns", "WrappingPaper", "CartWrapper", "GiftBox",
                               "TripleGiftBox", "ClockStop", "MistakeEraser"})
        cases.push_back({std::string(goodie) + "LabelSpriteType", {}, {}, 1, 69, 18});
    // The belt stopper's box per belt orientation (its price strip and buttons placed by these sizes).
    const std::vector<std::string> stopper = {"waitingOnApproval", "readyForUse"};
    cases.push_back({"BeltStopperUpgradeBoxSpriteType", stopper, {}, 3, 97, 122});
    cases.push_back({"BeltStopperReverseUpgradeBoxSpriteType", stopper, {}, 3, 97, 122});
    cases.push_back({"BeltStopperVertUpgradeBoxSpriteType", stopper, {}, 3, 97, 70});
    cases.push_back({"BeltStopperVertRevUpgradeBoxSpriteType", stopper, {}, 3, 97, 72});
    cases.push_back({"BeltStopperButtonSpriteType", {"normal", "inUse", "inactive"}, {}, 3, 24, 24});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SpriteType* type = Brantle::ResourcePtr<SpriteType>(c.type).Get();
        ASSERT_NE(type, nullptr);
        for (const std::string& name : c.animations)
            EXPECT_NE(type->FindAnimation(name), nullptr) << name;
        for (const std::string& name : c.ending)
        {
            const SpriteAnimation* animation = type->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_EQ(animation->GetNumLoops(), 0) << name;
            EXPECT_TRUE(animation->GetLinkedAnimationName().empty()) << name;
        }
        Brantle::Graphics::ImageList* images = type->GetImageList();
        ASSERT_NE(images, nullptr);
        ASSERT_EQ(images->GetCount(), c.frames);
        for (int frame = 0; frame < c.frames; ++frame)
        {
            EXPECT_EQ(images->GetWidth(frame), c.width) << frame;
            EXPECT_EQ(images->GetHeight(frame), c.height) << frame;
        }
    }
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

// Every goodie box's name plate (the boxes of the floor and the advert boards)
// is lettered at least as tall as the smallest size a caption that fits is
// set in: a longer caption is set narrower, not smaller, so that it stays
// readable at the plate's size.
TEST(GoodieDataTest, EveryNamePlateHasLettersOfReadableHeight)
{
    // Rows of white: a capital at that size, less its rim.
    constexpr int LetterRows = 5;
    GameTest::PlayHarness harness;
    int plates = 0;
    for (const char* goodie : PowerupTypeNames)
    {
        const std::string name = goodie;
        // The station signs and the belt stopper's box carry no plate.
        if (name == "CustomerStation" || name == "StorageStation" || name == "BeltStopper")
            continue;
        SCOPED_TRACE(name);
        SpriteType* type = Brantle::ResourcePtr<SpriteType>(name + "LabelSpriteType").Get();
        ASSERT_NE(type, nullptr);
        Brantle::Graphics::ImageList* images = type->GetImageList();
        ASSERT_NE(images, nullptr);
        ASSERT_GE(images->GetCount(), 1);
        int top = images->GetHeight(0);
        int bottom = -1;
        for (int y = 0; y < images->GetHeight(0); ++y)
            for (int x = 0; x < images->GetWidth(0); ++x)
            {
                const std::uint32_t pixel = images->GetPixel(0, x, y);
                const std::uint32_t darkest =
                    std::min({(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu});
                if (images->GetAlpha(0, x, y) > 0x80 && darkest >= 0xD0u)
                {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        EXPECT_GE(bottom - top + 1, LetterRows) << "white from row " << top << " to row " << bottom;
        ++plates;
    }
    EXPECT_EQ(plates, 11);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
