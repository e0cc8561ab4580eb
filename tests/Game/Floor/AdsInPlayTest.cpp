// Adverts on a floor of the data set: the level that brings the banner also
// sells the advert. While the bot plays, both are bought with real clicks,
// hang together, count three and customers go on asking; nothing of them is
// missing from the data. The same floor under Xvfb gives
// build-test/artifacts/PlayAds.png (tests/System/AdScreenshots.sh).
#include "Game/Level/StraightToPlay.h"
#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Floor/AdBar.h"
#include "Floor/AdvertPlacard.h"
#include "Floor/BannerAdBar.h"
#include "Floor/Customer.h"
#include "Floor/UpgradeBox.h"
#include "Foundation/SpriteType.h"
#include "Framework/CurrentModeScope.h"
#include "Graphics/IImageList.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListResources.h"
#include "Level/ApprovalMeter.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Quillbeck;

namespace
{
constexpr int BannerDepartment = 3; // Garden
constexpr int BannerLevel = 1;

class AdsInPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TutorialEventManager::Instance()->SetEnabled(false);
        // The level's intro and the banner's feature screen are not what is walked here.
        LevelTest::PlayCareerLevel(harness, BannerDepartment, BannerLevel);
        level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        ASSERT_NE(level, nullptr);
        ad = First<AdBar>("AdBar");
        banner = First<BannerAdBar>("BannerAdBar");
        ASSERT_NE(ad, nullptr);
        ASSERT_NE(banner, nullptr);
    }

    template <class T> T* First(const char* type)
    {
        const auto found = harness.FindType(type);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    // Gives the meter enough for the box, then clicks it as a player does,
    // once the bot's hand is free.
    void Buy(AdvertSign* sign)
    {
        auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
        ASSERT_NE(meter, nullptr);
        UpgradeBox* box = sign->GetBox();
        meter->AddApproval(static_cast<float>(box->GetCurrentCost()));
        bot.Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        ASSERT_TRUE(bot.PlayUntil([&] { return bot.BuyBox(*box); }, 250));
        EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    }

    static bool Hangs(const AdvertSign* sign) { return sign->GetSlots().at(0) != nullptr; }

    GameTest::PlayHarness harness;
    GameTest::LevelBot bot{harness};
    QuillbeckLevel* level = nullptr;
    AdBar* ad = nullptr;
    BannerAdBar* banner = nullptr;
};

// Every picture the signs use exists, and every placard fits its sign from
// the place it hangs at.
TEST(AdDataTest, SignsIconsLabelsAndPlacardsFit)
{
    GameTest::PlayHarness harness;
    for (const char* name :
         {"AdIconSpriteType", "AdStarburstSpriteType", "BannerAdIconSpriteType",
          "BannerAdStarburstSpriteType", "AdBarLabelSpriteType", "BannerAdBarLabelSpriteType"})
    {
        SCOPED_TRACE(name);
        SpriteType* type = Brantle::ResourcePtr<SpriteType>(name).Get();
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->GetImageList(), nullptr);
        EXPECT_EQ(type->GetImageList()->GetCount(), 1);
    }
    for (const AdvertKind* kind : {&AdBar::Kind, &BannerAdBar::Kind})
    {
        SCOPED_TRACE(kind->signImage);
        auto* sign = Brantle::ResourcePtr<Brantle::Graphics::Image>(kind->signImage).Get();
        ASSERT_NE(sign, nullptr);
        const char* listName = kind == &AdBar::Kind ? "AdImages" : "BannerAdImages";
        Brantle::Graphics::IImageList* placards =
            Brantle::Graphics::FindImageList(Brantle::InternedName(listName));
        ASSERT_NE(placards, nullptr);
        ASSERT_GE(placards->GetCount(), 1);
        for (int i = 0; i < placards->GetCount(); ++i)
        {
            EXPECT_LE(AdvertSign::PlaceOffset.x + static_cast<float>(placards->GetWidth(i)),
                      static_cast<float>(sign->GetWidth()));
            EXPECT_LE(AdvertSign::PlaceOffset.y + static_cast<float>(placards->GetHeight(i)),
                      static_cast<float>(sign->GetHeight()));
        }
    }
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}

TEST_F(AdsInPlayTest, AdvertAndBannerAreBoughtAndCustomersKeepAsking)
{
    bot.PlayUntil([] { return false; }, 150);
    Buy(banner);
    ASSERT_TRUE(bot.PlayUntil([&] { return Hangs(banner); }, 250));
    EXPECT_EQ(level->GetAdCount(), 2);
    Buy(ad);
    ASSERT_TRUE(bot.PlayUntil([&] { return Hangs(ad); }, 250));
    EXPECT_EQ(level->GetAdCount(), 3);

    const auto asking = []
    {
        for (Customer* customer : Customer::CurrentRegistry())
            if (customer->GetRequestKind() != RequestKind::None)
                return true;
        return false;
    };
    {
        Brantle::CurrentModeScope scope(harness.Top());
        EXPECT_TRUE(bot.PlayUntil(asking, 1000));
    }
    EXPECT_EQ(level->GetAdCount(), 3);
    EXPECT_GT(bot.GetCounts().drops, 0);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

// The banner hangs, the advert's icon is on its way, customers are asking.
// Taken only when the screenshot script asks for pictures.
TEST_F(AdsInPlayTest, Screenshot)
{
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "no screenshots asked for";
    bot.SetTakeWithin(160.0f);
    bot.PlayUntil([] { return false; }, 400);
    Buy(banner);
    ASSERT_TRUE(bot.PlayUntil([&] { return Hangs(banner); }, 250));
    bot.PlayUntil([] { return false; }, 200);
    Buy(ad);
    ASSERT_TRUE(bot.PlayUntil([&] { return harness.Find("AdSprite") != nullptr; }, 250));
    bot.PlayUntil([] { return false; }, 15);
    harness.Screenshot("PlayAds");
}
} // namespace
