// The break room in the real game, over run records built by the tests: the
// rows each slot shows, buying, the info bubble, senders that name no slot
// or an unaffordable goodie, and "NextShift".
#include "Game/Screens/EndlessScreensFixture.h"

#include "Floor/CustomerStation.h"
#include "Floor/UpgradeBox.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Level/GameMode.h"
#include "Platform/VirtualKeys.h"
#include "Resources/ResourcePtr.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelIntroMode.h"

#include <algorithm>
#include <cmath>

using namespace Quillbeck;
using EndlessTest::Last;

namespace
{
EndlessPowerup Goodie(int type, int cost, bool purchased = false, int state = 0)
{
    EndlessPowerup powerup;
    powerup.type = type;
    powerup.cost = cost;
    powerup.purchased = purchased;
    powerup.state = state;
    return powerup;
}

EndlessPowerupSlot Slot(std::initializer_list<EndlessPowerup> powerups)
{
    EndlessPowerupSlot slot;
    for (const EndlessPowerup& powerup : powerups)
        slot.AddPowerup(powerup);
    return slot;
}

class EndlessLevelBreakTest : public EndlessTest::EndlessScreenTest
{
protected:
    // Stores the cash and replaces the run's slot list before the screen is pushed and settled,
    // then returns the top screen as a break screen; callers check the result against null.
    EndlessLevelBreakMode* Open(int cash, std::vector<EndlessPowerupSlot> slots)
    {
        EndlessGame::Instance()->SetUpgradeCash(cash);
        EndlessGame::Instance()->GetSlots() = std::move(slots);
        harness.Push(new EndlessLevelBreakMode);
        EndlessTest::SettleBreak(harness);
        return harness.TopAs<EndlessLevelBreakMode>();
    }
    // True for any object the harness finds under that name, whether it is shown or not.
    bool Has(const std::string& name) { return harness.Find(name) != nullptr; }
    // Gives false both for a missing button and for a disabled one, so tests pair it with Has
    // where the difference matters.
    bool Enabled(const std::string& name)
    {
        auto* button = harness.FindAs<Brantle::ButtonObject>(name);
        return button && button->IsEnabled();
    }
    int Cash() { return EndlessGame::Instance()->GetUpgradeCash(); }
    // A button of the given name laid over the top screen's free corner.
    void ClickSender(const std::string& name)
    {
        // Lets a test send a click under a name no real button carries, such as "BuyButton 9" for
        // a slot that does not exist, so the screen's handling of the sender's name can be
        // checked.
        harness.Top()->AddObject(new Brantle::ButtonObject(
            Brantle::InternedName(name), 50.0f, Brantle::Vector2<float>(0.0f, 560.0f),
            Brantle::ResourcePtr<Brantle::Graphics::ImageList>("BuyButtonImages").Get(), 0.0f, nullptr,
            nullptr, Brantle::ColorF(1.0f, 1.0f, 1.0f, 1.0f)));
        harness.Click(name);
        // Removed by name right after the click, so later Has or Find calls do not see it and a
        // second sender of the same name is not stacked on it.
        harness.Top()->RemoveObjectByName(Brantle::InternedName(name));
    }
    // Expectations come from the data set's text manager, so they follow the localised strings
    // rather than hard-coded words.
    std::wstring GameText(const std::string& key) { return GameTextManager::Instance()->GetText(key); }
};

TEST_F(EndlessLevelBreakTest, RowsFollowTheSlots)
{
    struct Case
    {
        const char* name;
        std::vector<EndlessPowerupSlot> slots;
        bool owned;
        bool buy;
        const char* label;
        const char* ownedLabel = ""; // the slot's last purchase
    };
    // An empty list gives no row 0; all bought shows only the owned half, labelled with the last
    // goodie (SuperSweets); nothing bought shows only the buy half with the ".New" label; one
    // bought shows both halves, an ".Upgrade" buy label and the bought entry's owned label.
    const std::vector<Case> cases = {
        {"no slots", {}, false, false, ""},
        {"all bought",
         {Slot({Goodie(PowerupType::Sweets, 5, true), Goodie(PowerupType::SuperSweets, 9, true)})},
         true,
         false,
         "",
         "gametext.SuperSweets"},
        {"nothing bought", {Slot({Goodie(PowerupType::GiftBox, 5)})}, false, true, "gametext.GiftBox.New"},
        {"one bought",
         {Slot({Goodie(PowerupType::AdBar, 5, true), Goodie(PowerupType::AdBar, 9)})},
         true,
         true,
         "gametext.AdBar.Upgrade",
         "gametext.AdBar"},
    };
    // Each case opens a fresh screen with 100 cash and checks row 0 only.
    for (const Case& c : cases)
    {
        ASSERT_NE(Open(100, c.slots), nullptr) << c.name << harness.Log();
        EXPECT_EQ(Has("OwnedLabel 0"), c.owned) << c.name;
        EXPECT_EQ(Has("OwnedInfo 0"), c.owned) << c.name;
        EXPECT_EQ(Has("BuyButton 0"), c.buy) << c.name;
        EXPECT_EQ(Has("BuyPrice 0"), c.buy) << c.name;
        if (c.buy)
        {
            EXPECT_EQ(Text("BuyLabel 0"), GameText(c.label)) << c.name;
        }
        if (c.owned)
        {
            EXPECT_EQ(Text("OwnedLabel 0"), GameText(c.ownedLabel)) << c.name;
        }
        EXPECT_TRUE(Visible("NextShift")) << c.name;
        // With 100 cash every price here (5 or 9) is affordable, so the sparkle shows exactly when
        // a buy button exists.
        EXPECT_EQ(Visible("PiggySparkle"), c.buy) << c.name;
        EXPECT_FALSE(Visible("InfoBubble")) << c.name;
        // The cash is the only digit number expected; prices are read as text through BuyPrice.
        EXPECT_EQ(Numbers(), std::vector<int>{100}) << c.name;
        // Popped so the next case opens a new screen and does not find the last case's rows.
        PopTop();
    }
    // Across all cases no message box was logged.
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

TEST_F(EndlessLevelBreakTest, BuyingTheLastAffordableGoodieCoversTheRest)
{
    // Slot 0 sells 20 then 30, slot 1 sells 50, slot 2 is free and slot 3 sells 60; with 50 cash,
    // slots 0 to 2 are affordable and slot 3 is not (60 > 50).
    Open(50, {Slot({Goodie(PowerupType::Sweets, 20), Goodie(PowerupType::Sweets, 30, false, 1)}),
              Slot({Goodie(PowerupType::ClockStop, 50)}), Slot({Goodie(PowerupType::Returns, 0)}),
              Slot({Goodie(PowerupType::MistakeEraser, 60)})});
    EXPECT_TRUE(Enabled("BuyButton 1"));
    EXPECT_FALSE(Has("BuyButtonOverlay 1"));
    EXPECT_FALSE(Enabled("BuyButton 3"));
    EXPECT_TRUE(Has("BuyButtonOverlay 3"));
    EXPECT_TRUE(Visible("PiggySparkle"));
    EXPECT_EQ(Text("BuyPrice 1"), L"$50");

    // Cost equal to the cash: bought, cash 0; every positive price is now covered.
    harness.Click("BuyButton 1");
    // 50 - 50 leaves 0.
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Numbers().front(), 0);
    EXPECT_TRUE(EndlessGame::Instance()->GetSlots()[1].GetPowerups()[0].purchased);
    EXPECT_TRUE(Has("OwnedLabel 1"));
    EXPECT_FALSE(Has("BuyButton 1"));
    // Slot 0's first price of 20 now exceeds the 0 cash, so its button is disabled and overlaid.
    EXPECT_FALSE(Enabled("BuyButton 0"));
    EXPECT_TRUE(Has("BuyButtonOverlay 0"));
    // A cost of 0 is not more than 0 cash, so the free goodie stays buyable.
    EXPECT_TRUE(Enabled("BuyButton 2"));

    // A disabled button takes no click; an unaffordable "Upgrade" and a missing slot change nothing.
    harness.Click("BuyButton 0");
    ClickSender("Upgrade 0");
    ClickSender("BuyButton 9");
    ClickSender("BuyButton 01x");
    // None of the four clicks above spends cash or buys slot 0's first goodie.
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(EndlessGame::Instance()->GetSlots()[0].GetPowerups()[0].purchased);

    // The free goodie is still affordable; a purchase relabels the slot's next goodie.
    harness.Click("BuyButton 2");
    EXPECT_TRUE(EndlessGame::Instance()->GetSlots()[2].GetPowerups()[0].purchased);
    EXPECT_EQ(Text("OwnedLabel 2"), GameText("gametext.Returns"));
    // Cash 0 against prices 20 and 60 leaves nothing affordable, so the sparkle goes.
    EXPECT_FALSE(Visible("PiggySparkle"));
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

TEST_F(EndlessLevelBreakTest, InfoAreasShowReplaceAndHideTheText)
{
    // With 10 cash, slot 0's Sweets (20) cannot be bought; slot 1 owns GiftBox and sells
    // TripleGiftBox.
    Open(10, {Slot({Goodie(PowerupType::Sweets, 20)}),
              Slot({Goodie(PowerupType::GiftBox, 5, true), Goodie(PowerupType::TripleGiftBox, 40)})});
    // Middle of a control's bounds, so a move lands inside its area.
    auto centre = [this](const std::string& name)
    {
        const Brantle::Rect<float>& bounds = harness.FindAs<Brantle::ControlObject>(name)->GetBounds();
        return Brantle::Vector2<float>(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    };
    const Brantle::Vector2<float> buy = centre("BuyInfo 0");
    const Brantle::Vector2<float> owned = centre("OwnedInfo 1");
    harness.Move(buy.x, buy.y);
    EXPECT_TRUE(Visible("InfoBubble"));
    EXPECT_EQ(Text("InfoText"), GameText("gametext.SweetsInfo"));
    // Moving straight from one area to the other replaces the text without hiding the bubble. The
    // owned area describes the bought GiftBox, not the TripleGiftBox for sale.
    harness.Move(owned.x, owned.y);
    EXPECT_TRUE(Visible("InfoText"));
    EXPECT_EQ(Text("InfoText"), GameText("gametext.GiftBoxInfo"));
    // (5, 5) is taken as outside every info area, so both bubble and text hide.
    harness.Move(5, 5);
    EXPECT_FALSE(Visible("InfoBubble"));
    EXPECT_FALSE(Visible("InfoText"));
}

// Buying the last goodie of a slot with the pointer on its info area takes
// the area away without a leave: the bubble goes with it.
TEST_F(EndlessLevelBreakTest, BuyingUnderThePointerHidesTheBubble)
{
    Open(50, {Slot({Goodie(PowerupType::Sweets, 20)})});
    const Brantle::Rect<float>& button = harness.FindAs<Brantle::ControlObject>("BuyButton 0")->GetBounds();
    const Brantle::Vector2<float> at(button.x + button.width / 2, button.y + button.height / 2);
    // Precondition: the buy button's centre lies inside the buy info area, so the pointer both
    // hovers the info and hits the button.
    ASSERT_TRUE(harness.FindAs<Brantle::ControlObject>("BuyInfo 0")->Contains(at.x, at.y));
    harness.Move(at.x, at.y);
    ASSERT_TRUE(Visible("InfoBubble"));
    harness.Press(at.x, at.y);
    harness.Release(at.x, at.y);
    ASSERT_TRUE(EndlessGame::Instance()->GetSlots()[0].GetPowerups()[0].purchased);
    EXPECT_FALSE(Visible("InfoBubble"));
    EXPECT_FALSE(Visible("InfoText"));
    // One more update must not bring the bubble back, since the area under the pointer is gone.
    harness.Step();
    EXPECT_FALSE(Visible("InfoBubble"));
}

// A slot's goodie is its last purchase: two entries of the station slot and of
// the sweets slot bought at the break are the second ones on the next floor.
TEST_F(EndlessLevelBreakTest, TheLastPurchaseOfASlotIsOnTheNextFloor)
{
    LevelManager* manager = LevelManager::Instance();
    manager->SelectEndlessDepartment(DepartmentType::Housewares);
    // The test sets no slots, so the slots searched below are the ones the game provides for
    // Housewares.
    ResetEndlessGame();
    manager->LoadEndlessDepartmentResources();
    harness.Push(new GameMode(true));
    PopTop();
    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(1);
    // Meant to cover two purchases in each of two slots; the purchased asserts below confirm it.
    run->SetUpgradeCash(10000);
    harness.Push(new EndlessLevelBreakMode);
    EndlessTest::SettleBreak(harness);

    int station = -1;
    int sweets = -1;
    // If several slots match, the last one found is used.
    for (int i = 0; i < static_cast<int>(run->GetSlots().size()); ++i)
    {
        const std::vector<EndlessPowerup>& entries = run->GetSlots()[i].GetPowerups();
        if (entries.size() >= 2 && entries[0].type == PowerupType::CustomerStation)
            station = i;
        if (entries.size() >= 2 && entries[0].type == PowerupType::Sweets)
            sweets = i;
    }
    ASSERT_GE(station, 0);
    ASSERT_GE(sweets, 0);
    ASSERT_EQ(run->GetSlots()[sweets].GetPowerups()[1].type, PowerupType::SuperSweets);
    for (int slot : {station, sweets})
    {
        // The first click buys entry 0; after it the same button offers entry 1, so the second
        // click buys that.
        harness.Click("BuyButton " + std::to_string(slot));
        harness.Click("BuyButton " + std::to_string(slot));
    }
    EXPECT_EQ(Text("OwnedLabel " + std::to_string(sweets)), GameText("gametext.SuperSweets"));
    // Copies by value, so the expected position and state stay fixed while the run moves to the
    // next floor.
    const EndlessPowerupSlot stationSlot = run->GetSlots()[station];
    const EndlessPowerupSlot sweetsSlot = run->GetSlots()[sweets];
    ASSERT_TRUE(stationSlot.GetPowerups()[1].purchased);
    ASSERT_TRUE(sweetsSlot.GetPowerups()[1].purchased);

    harness.Click("NextShift");
    harness.Step();
    ASSERT_EQ(harness.Stack().back(), "EndlessLevelIntroMode") << harness.Log();
    harness.StepSeconds(1.2f);
    harness.Click("OK");
    // Up to 100 updates for the play screen to reach the top.
    for (int i = 0; i < 100 && harness.Stack().back() != "GameMode"; ++i)
        harness.Step();
    ASSERT_EQ(harness.Stack().back(), "GameMode");

    // Exactly one station stands at the slot's position, and it is in the second entry's state.
    int stations = 0;
    for (Brantle::Object* object : harness.FindType("CustomerStation"))
        if (auto* placed = dynamic_cast<CustomerStation*>(object);
            placed && placed->GetLocation() == stationSlot.GetPosition())
        {
            ++stations;
            EXPECT_EQ(placed->GetStateNumber(), stationSlot.GetPowerups()[1].state);
        }
    EXPECT_EQ(stations, 1);
    std::vector<int> boxes;
    // Only the second entry's box (SuperSweets) stands at the sweets slot's position, not the
    // first Sweets.
    for (Brantle::Object* object : harness.FindType("UpgradeBox"))
        if (auto* box = dynamic_cast<UpgradeBox*>(object);
            box && box->GetLocation() == sweetsSlot.GetPosition())
            boxes.push_back(box->GetId());
    EXPECT_EQ(boxes, std::vector<int>{PowerupType::SuperSweets});
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

TEST_F(EndlessLevelBreakTest, IconsFallBackFromStateToLookToPlain)
{
    // With 0 cash, the owned entry is in state 7 and the one for sale in state 2; both icons are
    // expected to be the plain image.
    Open(0, {Slot({Goodie(PowerupType::CustomerStation, 5, true, 7),
                   Goodie(PowerupType::CustomerStation, 9, false, 2)})});
    Brantle::Graphics::Image* plain =
        Brantle::ResourcePtr<Brantle::Graphics::Image>("Icon.CustomerStation").Get();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("OwnedIcon 0")->GetImage(), plain);
    EXPECT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("BuyIcon 0")->GetImage(), plain);
    // The static label helper gives the ".New" key for a type, here without any slot.
    EXPECT_EQ(
        EndlessLevelBreakMode::GoodieLabelText(PowerupType::CustomerStation, EndlessLevelBreakMode::LabelNew),
        GameText("gametext.CustomerStation.New"));
}

// Every goodie's icon, owned and for sale, keeps its solid pixels (the soft
// drop shadow may spill) inside its row's frame, on its own side of the
// divider between the columns.
TEST_F(EndlessLevelBreakTest, EveryIconStaysInsideItsRow)
{
    // tools/make-endless-images.py draws the divider from x 482 to 484.
    constexpr float DividerLeft = 482.0f;
    constexpr float DividerRight = 484.0f;
    // Rows the board holds at once, with room to spare.
    constexpr int RowsAtOnce = 7;
    // Where the icon's solid pixels leave the frame; "" when none do.
    auto overflow = [this](const std::string& icon, const Brantle::Rect<float>& frame) -> std::string
    {
        auto* sprite = harness.FindAs<Brantle::ImageSpriteObject>(icon);
        // A missing sprite or image is reported as a failure text, so the assertion names the
        // case.
        if (!sprite || !sprite->GetImage())
            return "no picture";
        const Brantle::Graphics::Image& image = *sprite->GetImage();
        const Brantle::Vector2<float> corner(std::floor(sprite->GetLocation().x),
                                             std::floor(sprite->GetLocation().y));
        // Drawn into int(size x scale) pixels from the whole pixel of its location.
        const float across = std::floor(static_cast<float>(image.GetWidth()) * sprite->GetScale().x) /
                             static_cast<float>(image.GetWidth());
        const float down = std::floor(static_cast<float>(image.GetHeight()) * sprite->GetScale().y) /
                           static_cast<float>(image.GetHeight());
        // These start reversed; if no pixel falls outside the frame, left stays above right and
        // the result is "".
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                // Pixels under alpha 128 count as soft shadow and may spill; images without alpha
                // count every pixel.
                if (image.HasAlpha() && image.GetAlpha(x, y) < 128)
                    continue;
                // Each pixel is tested at its centre in scene coordinates.
                const float sceneX = corner.x + (static_cast<float>(x) + 0.5f) * across;
                const float sceneY = corner.y + (static_cast<float>(y) + 0.5f) * down;
                if (frame.Contains(sceneX, sceneY))
                    continue;
                left = std::min(left, sceneX), right = std::max(right, sceneX);
                top = std::min(top, sceneY), bottom = std::max(bottom, sceneY);
            }
        if (left > right)
            return "";
        auto span = [](float from, float to)
        { return testing::PrintToString(from) + ".." + testing::PrintToString(to); };
        return "pixels at x " + span(left, right) + ", y " + span(top, bottom) + " outside x " +
               span(frame.x, frame.x + frame.width) + ", y " + span(frame.y, frame.y + frame.height);
    };
    // Types go in screens of 7 rows; for example, 17 types give screens of types 0-6, 7-13 and
    // 14-16.
    for (int first = 0; first < PowerupType::Count; first += RowsAtOnce)
    {
        std::vector<EndlessPowerupSlot> slots;
        for (int type = first; type < std::min(first + RowsAtOnce, static_cast<int>(PowerupType::Count));
             ++type)
            slots.push_back(Slot({Goodie(type, 1, true), Goodie(type, 1)}));
        ASSERT_NE(Open(0, slots), nullptr) << harness.Log();
        for (int row = 0; row < static_cast<int>(slots.size()); ++row)
        {
            const std::string index = std::to_string(row);
            Brantle::Rect<float> owned =
                harness.FindAs<Brantle::ControlObject>("OwnedInfo " + index)->GetBounds();
            // The owned frame is clipped on the right at the divider's left edge.
            owned.width = std::min(owned.x + owned.width, DividerLeft) - owned.x;
            Brantle::Rect<float> buy =
                harness.FindAs<Brantle::ControlObject>("BuyButton " + index)->GetBounds();
            const float buyRight = buy.x + buy.width;
            // The buy frame starts no further left than the divider's right edge and keeps its
            // right edge.
            buy.x = std::max(buy.x, DividerRight);
            buy.width = buyRight - buy.x;
            EXPECT_EQ(overflow("OwnedIcon " + index, owned), "") << PowerupTypeNames[first + row] << " owned";
            EXPECT_EQ(overflow("BuyIcon " + index, buy), "") << PowerupTypeNames[first + row] << " for sale";
        }
        PopTop();
    }
}

TEST_F(EndlessLevelBreakTest, NextShiftActsOnceAndStartsTheNextShift)
{
    LevelManager::Instance()->LoadEndlessDepartmentResources();
    harness.Push(new GameMode(true));
    PopTop();
    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(1);
    run->SetUpgradeCash(40);
    harness.Push(new EndlessLevelBreakMode);
    // Played once, not looping.
    ASSERT_EQ(harness.SoundsNamed("SFX_BreakStart").size(), 1u);
    EXPECT_EQ(harness.SoundsNamed("SFX_BreakStart")[0].loopCount, 1);
    // Before its first update (a pointer may be about to cover it) the screen takes no button.
    harness.Click("NextShift");
    EndlessTest::SettleBreak(harness);
    // The early click left the break screen on top of the play screen.
    ASSERT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "EndlessLevelBreakMode"}));
    EXPECT_TRUE(harness.SoundsNamed("SFX_BreakOver").empty());
    harness.Click("NextShift");
    harness.Key(Brantle::VK_RETURN);
    harness.Click("NextShift");
    // A click, the Return key and another click give one end sound, so the button acts once.
    EXPECT_EQ(harness.SoundsNamed("SFX_BreakOver").size(), 1u);
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode", "GameMode", "EndlessLevelIntroMode"}))
        << harness.Log();
    auto* intro = harness.TopAs<EndlessLevelIntroMode>();
    ASSERT_NE(intro, nullptr);
    // The next shift is 1 + 1.
    EXPECT_EQ(intro->GetShiftNumber(), 2);
}
} // namespace
