// The checkout's pictures in data/: every animation the station, cart and
// ring-up code asks for, with its frames and whether it loops; cart and
// station frames that keep the tray, button and price tag where the station
// puts them; price tags wide enough for their digits.
#include "Game/DataSetFixture.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/SpriteType.h"
#include "Foundation/XmlReader.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
class CheckoutLooksTest : public GameTest::DataSetFixture
{
protected:
    void SetUp() override
    {
        DataSetFixture::SetUp();
        for (const char* group : {"resources-generic", "Game"})
            Load(group);
    }

    static SpriteType* Sprites(const std::string& name)
    {
        return Brantle::ResourcePtr<SpriteType>(name).Get();
    }
    static Brantle::Graphics::ImageList* List(const std::string& name)
    {
        return Brantle::ResourcePtr<Brantle::Graphics::ImageList>(name).Get();
    }
};

struct AnimationCase
{
    const char* type;
    std::vector<std::string> names;
    int frames;
    bool loops;
};

TEST_F(CheckoutLooksTest, EveryAnimationWithItsFramesAndEnd)
{
    const std::vector<std::string> colours = {"Blue", "Red", "Green", "Yellow", "Purple", "Wild"};
    std::vector<std::string> withSmall = colours;
    withSmall.push_back("small");
    std::vector<std::string> withFull = colours;
    withFull.push_back("full");
    const AnimationCase cases[] = {
        {"RingUpSpriteType", {"enabled", "disabled", "pressed"}, 1, false},
        {"PriceTagSpriteType", {"default", "big"}, 1, false},
        {"MultiplierSpriteType", {"2", "3"}, 1, false},
        {"FullTextSpriteType", withFull, 1, false},
        // The sparkle twinkles for as long as the full cart stands; the
        // ring-up dollar flashes once and rests on its last frame.
        {"CartSparkleSpriteType", withSmall, 4, true},
        {"RingUpDollarSpriteType", withSmall, 3, false},
    };
    for (const AnimationCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        SpriteType* type = Sprites(c.type);
        ASSERT_NE(type, nullptr);
        const int images = type->GetImageList()->GetCount();
        EXPECT_EQ(type->GetAnimations().size(), c.names.size());
        for (const std::string& name : c.names)
        {
            const SpriteAnimation* animation = type->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_EQ(animation->GetFrameCount(), c.frames) << name;
            EXPECT_EQ(animation->GetNumLoops() < 0, c.loops) << name;
            for (int frame : animation->GetFrames())
                EXPECT_LT(frame, images) << name;
        }
    }
}

// Frame kind x 2 (+1 ready) of the cart and frame kind of the station, with
// the largest tray of each kind's cell counts in the station states.
TEST_F(CheckoutLooksTest, CartsHoldTheirTraysUnderTheTagAndButton)
{
    struct Kind
    {
        int columns;
        int rows;
    };
    const Kind kinds[] = {{3, 2}, {4, 3}, {5, 4}, {5, 5}, {6, 5}};
    const int kindCount = static_cast<int>(std::size(kinds));
    Brantle::Graphics::ImageList* carts = Sprites("CustomerCartSpriteType")->GetImageList();
    Brantle::Graphics::ImageList* stations = Sprites("CustomerStationSpriteType")->GetImageList();
    ASSERT_EQ(carts->GetCount(), 2 * kindCount);
    ASSERT_EQ(stations->GetCount(), kindCount);
    Brantle::Graphics::ImageList* button = Sprites("RingUpSpriteType")->GetImageList();
    Brantle::Graphics::ImageList* tag = Sprites("PriceTagSpriteType")->GetImageList();
    const int tagBottom = 27 + tag->GetHeight(0) / 2;
    for (int kind = 0; kind < kindCount; ++kind)
    {
        SCOPED_TRACE(kind);
        const int width = carts->GetWidth(2 * kind);
        const int height = carts->GetHeight(2 * kind);
        // The ready cart and the empty station stand exactly where the plain cart does.
        EXPECT_EQ(carts->GetWidth(2 * kind + 1), width);
        EXPECT_EQ(carts->GetHeight(2 * kind + 1), height);
        EXPECT_EQ(stations->GetWidth(kind), width);
        EXPECT_EQ(stations->GetHeight(kind), height);
        EXPECT_LE(99 + button->GetWidth(0), width);
        const int trayWidth = kinds[kind].columns * 20;
        const int trayHeight = kinds[kind].rows * 20;
        const int trayLeft = width / 2 - trayWidth / 2 - 2;
        const int trayTop = height - 17 - trayHeight;
        EXPECT_GE(trayLeft, 0);
        EXPECT_LE(trayLeft + trayWidth, width);
        EXPECT_GE(trayTop, tagBottom);
    }
    for (const char* cell : {"GridSquare", "GridSquareReady"})
    {
        auto* image = Brantle::ResourcePtr<Brantle::Graphics::Image>(cell).Get();
        ASSERT_NE(image, nullptr) << cell;
        EXPECT_EQ(image->GetWidth(), 20) << cell;
        EXPECT_EQ(image->GetHeight(), 20) << cell;
    }
}

// The tag shows "$" and three digits: the small set on the plain tag, the big
// set on the big one.
TEST_F(CheckoutLooksTest, PriceTagsHoldThreeDigitPrices)
{
    Brantle::Graphics::ImageList* tag = Sprites("PriceTagSpriteType")->GetImageList();
    const struct
    {
        const char* digits;
        int frame;
    } cases[] = {{"DollarTextSmallImages", 0}, {"DollarTextBigImages", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.digits);
        Brantle::Graphics::ImageList* digits = List(c.digits);
        ASSERT_NE(digits, nullptr);
        const int text = digits->GetWidth(10) + 3 * digits->GetWidth(0);
        EXPECT_LE(text, tag->GetWidth(c.frame) - 8);
        EXPECT_LE(digits->GetHeight(0), tag->GetHeight(c.frame));
    }
}
} // namespace
