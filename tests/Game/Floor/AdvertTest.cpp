// The ad signs in a played level: a bought advert or banner flies to its
// sign, hangs there counted by the level, fades and is taken down, and only
// then is its box for sale again; the ad's tutorials.
#include "Game/Floor/BoxFixtures.h"

#include "Floor/AdBar.h"
#include "Floor/AdvertPlacard.h"
#include "Floor/BannerAdBar.h"
#include "Floor/StandardUpgradeBox.h"
#include "Foundation/XmlReader.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quillbeck;
using BoxTest::BoxLevelTest;
using Brantle::Vector2;

namespace
{
struct Kind
{
    const char* name;
    PowerupType::Value type;
    int weight;
    bool tutorial;
    const char* icon;
    const char* delaySetting;
    const char* timeSetting;
};

const Kind Kinds[] = {
    {"ad", PowerupType::AdBar, 1, true, "AdSprite", "adFadeoutDelay", "adFadeoutTime"},
    {"banner", PowerupType::BannerAdBar, 2, false, "BannerAdSprite", "bannerAdFadeoutDelay",
     "bannerAdFadeoutTime"},
};

const Vector2<float> SignAt(600.0f, 20.0f);

class AdvertTest : public BoxLevelTest
{
protected:
    void StartWith(const Kind& kind, const char* delay, const char* time)
    {
        // One play harness at a time.
        harness.reset();
        Start(Settings({{kind.delaySetting, delay}, {kind.timeSetting, time}}));
    }

    AdvertSign* AddSign(PowerupType::Value type, Vector2<float> boxAt = {300.0f, 250.0f})
    {
        AdvertSign* sign = type == PowerupType::AdBar ? static_cast<AdvertSign*>(new AdBar({1}, boxAt))
                                                      : new BannerAdBar({1}, boxAt);
        sign->SetLocation(SignAt);
        Brantle::ObjectDatabase::GetCurrent()->AddObject(sign);
        return sign;
    }

    // Steps until the condition holds; false after seconds without it.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 3.0f)
    {
        for (int step = 0; step < static_cast<int>(seconds * 50.0f); ++step)
        {
            if (condition())
                return true;
            harness->Step();
        }
        return condition();
    }

    // Buys the sign's box and steps to the frame its upgrade completes.
    void BuyAndComplete(AdvertSign* sign)
    {
        UpgradeBox* box = sign->GetBox();
        SetApproval(static_cast<float>(box->GetCurrentCost()));
        harness->Step();
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        ClickBox(box);
        ASSERT_EQ(box->GetState(), UpgradeBoxState::upgrading);
        EXPECT_EQ(level->GetAdCount(), 0);
        ASSERT_TRUE(StepUntil([box] { return box->GetState() == UpgradeBoxState::disabled; }));
    }

    static AdvertPlacard* Hanging(const AdvertSign* sign) { return sign->GetSlots().at(0); }
};

// Purchase to completion to hanging to fading to taken down, and on sale
// again; the count follows the placard to the frame.
TEST_F(AdvertTest, HangsAfterTheFlightFadesAndSellsAgain)
{
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        StartWith(kind, "2", "1");
        AdvertSign* sign = AddSign(kind.type);
        UpgradeBox* box = sign->GetBox();
        EXPECT_EQ(box->GetId(), kind.type);
        EXPECT_EQ(sign->GetTypeName(),
                  Brantle::InternedName(kind.type == PowerupType::AdBar ? "AdBar" : "BannerAdBar"));

        BuyAndComplete(sign);
        EXPECT_NE(harness->Find(kind.icon), nullptr);
        EXPECT_EQ(level->GetAdCount(), 0);
        harness->StepSeconds(0.64f);
        EXPECT_EQ(level->GetAdCount(), 0);
        EXPECT_EQ(Hanging(sign), nullptr);

        harness->StepSeconds(0.1f);
        AdvertPlacard* placard = Hanging(sign);
        ASSERT_NE(placard, nullptr);
        EXPECT_EQ(level->GetAdCount(), kind.weight);
        EXPECT_EQ(sign->GetAdCount(), 1);
        EXPECT_EQ(sign->GetNextSlot(), -1);
        EXPECT_EQ(placard->GetLocation(), Vector2<float>(SignAt.x + 2.0f, SignAt.y + 13.0f));
        EXPECT_GT(placard->GetWidth(), 0.0f);
        EXPECT_FLOAT_EQ(placard->GetFade(), 1.0f);
        EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);
        harness->Step(2);
        EXPECT_EQ(harness->Find(kind.icon), nullptr);

        // Halfway through the fade: still hanging, still counted, still not for sale.
        harness->StepSeconds(2.5f);
        ASSERT_EQ(Hanging(sign), placard);
        EXPECT_GT(placard->GetFade(), 0.2f);
        EXPECT_LT(placard->GetFade(), 0.8f);
        EXPECT_EQ(level->GetAdCount(), kind.weight);
        SetApproval(5.0f);
        harness->Step();
        EXPECT_EQ(box->GetState(), UpgradeBoxState::disabled);

        ASSERT_TRUE(StepUntil(
            [&]
            {
                EXPECT_EQ(level->GetAdCount(), Hanging(sign) ? kind.weight : 0);
                return Hanging(sign) == nullptr;
            }));
        EXPECT_EQ(sign->GetNextSlot(), 0);
        EXPECT_EQ(sign->GetAdCount(), 0);
        EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);

        // The place is free for the next one.
        BuyAndComplete(sign);
        harness->StepSeconds(0.8f);
        EXPECT_NE(Hanging(sign), nullptr);
        EXPECT_EQ(level->GetAdCount(), kind.weight);
    }
}

// A fade time of 0 takes the placard down in the frame its delay ends.
TEST_F(AdvertTest, NoFadeTimeTakesThePlacardDownWhenTheDelayEnds)
{
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        StartWith(kind, "1", "0");
        AdvertSign* sign = AddSign(kind.type);
        BuyAndComplete(sign);
        harness->StepSeconds(0.74f);
        ASSERT_NE(Hanging(sign), nullptr);
        harness->StepSeconds(0.92f);
        ASSERT_NE(Hanging(sign), nullptr);
        EXPECT_FLOAT_EQ(Hanging(sign)->GetFade(), 1.0f);
        harness->StepSeconds(0.1f);
        EXPECT_EQ(Hanging(sign), nullptr);
        EXPECT_EQ(level->GetAdCount(), 0);
        EXPECT_EQ(sign->GetBox()->GetState(), UpgradeBoxState::waitingOnApproval);
    }
}

// An advert and a banner hang on their own signs together: the level counts 3.
TEST_F(AdvertTest, AdvertAndBannerTogetherCountThree)
{
    Start();
    AdvertSign* ad = AddSign(PowerupType::AdBar, {200.0f, 250.0f});
    AdvertSign* banner = AddSign(PowerupType::BannerAdBar, {400.0f, 250.0f});
    banner->SetLocation(Vector2<float>(700.0f, 400.0f));
    SetApproval(2.0f);
    harness->Step();
    ClickBox(ad->GetBox());
    ClickBox(banner->GetBox());
    ASSERT_TRUE(StepUntil([&] { return Hanging(ad) && Hanging(banner); }));
    EXPECT_EQ(level->GetAdCount(), 3);
}

// Only the advert box and the hung advert fire their tutorials.
TEST_F(AdvertTest, OnlyTheAdvertFiresItsTutorials)
{
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        harness.reset();
        Start();
        TutorialEventManager* tutorials = TutorialEventManager::Instance();
        Brantle::Testing::MemoryStream stream(
            "<GameSettings><TutorialEvents>"
            "<event name=\"AdReadyForPurchase\" textId=\"gametext.TutorialAdReadyForPurchase\" "
            "firstLevel=\"0\" "
            "lastLevel=\"99\" endlessMode=\"1\"/>"
            "<event name=\"AdPurchased\" textId=\"gametext.TutorialAdPurchased\" firstLevel=\"0\" "
            "lastLevel=\"99\" endlessMode=\"1\"/>"
            "</TutorialEvents></GameSettings>");
        XmlReader reader(&stream, L"Settings.xml");
        tutorials->LoadEvents(reader, reader.GetRootNode());
        tutorials->ResetSeenFlags();
        tutorials->ClearQueue();

        AdvertSign* sign = AddSign(kind.type);
        UpgradeBox* box = sign->GetBox();
        SetApproval(1.0f);
        tutorials->SetActive(true);
        harness->Step();
        tutorials->SetActive(false);
        ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
        EXPECT_EQ(tutorials->GetEvent(TutorialEventType::AdReadyForPurchase).seen, kind.tutorial);
        // Its pointer would cover the floor and stop the level.
        tutorials->ClearQueue();
        while (harness->Stack().back() != "GameMode")
            harness->Push(nullptr, Brantle::ModeChangePop);

        ClickBox(box);
        ASSERT_TRUE(StepUntil([box] { return box->GetState() == UpgradeBoxState::disabled; }));
        tutorials->SetActive(true);
        ASSERT_TRUE(StepUntil([&] { return Hanging(sign) != nullptr; }));
        tutorials->SetActive(false);
        EXPECT_EQ(tutorials->GetEvent(TutorialEventType::AdPurchased).seen, kind.tutorial);
        tutorials->ClearQueue();
    }
}
} // namespace
