// The customers' pictures in data/: every animation the code asks for, at most
// twelve frames, the request pictures; and a picture of all eleven in their
// moods under Xvfb (build-test/artifacts/Customers.png).
#include "Game/Floor/CustomerFixtures.h"

#include "Floor/CustomerRequestBubble.h"
#include "Foundation/SpriteType.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"

using namespace CustomerFloor;

namespace
{
class CustomerLooksTest : public FloorFixture
{
};

// Returns the named SpriteType resource, or null when data/ has none, which the tests check with
// nullptr comparisons.
SpriteType* Sprites(const std::string& name)
{
    return Brantle::ResourcePtr<SpriteType>(name).Get();
}

TEST_F(CustomerLooksTest, DataHasEveryPictureTheCustomersUse)
{
    // Four fixed animation names, to which each mood and face pair adds the name
    // Customer::AnimationName gives it.
    std::vector<std::string> animations = {"grumpy-thanks", "eatingsweet", "grumpy-gotheart",
                                           "happy-gotheart"};
    // This loop assumes the moods are consecutive integers from Blissed up to and including Panic.
    for (int mood = CustomerMood::Blissed; mood <= CustomerMood::Panic; ++mood)
        for (int face : {CustomerFace::Happy, CustomerFace::Grumpy})
            animations.push_back(Customer::AnimationName(mood, face));
    // Each type's three sprite names are its CustomerTypeNames entry plus a suffix: "SpriteType",
    // "HandsSpriteType" or "EyesSpriteType".
    for (int type = 0; type < CustomerType::Count; ++type)
    {
        const std::string name = CustomerTypeNames[type];
        SCOPED_TRACE(name);
        SpriteType* body = Sprites(name + "SpriteType");
        ASSERT_NE(body, nullptr);
        // A body's image list may hold at most twelve frames.
        EXPECT_LE(body->GetImageList()->GetCount(), 12);
        for (const std::string& animation : animations)
            EXPECT_NE(body->FindAnimation(animation), nullptr) << animation;
        ASSERT_NE(Sprites(name + "HandsSpriteType"), nullptr);
        SpriteType* eyes = Sprites(name + "EyesSpriteType");
        ASSERT_NE(eyes, nullptr);
        EXPECT_NE(eyes->FindAnimation("default"), nullptr);
        EXPECT_NE(eyes->FindAnimation("blink"), nullptr);
    }
    // Every colour below Wild must give a colour request bubble a non-zero width, so each has a
    // picture.
    for (int color = 0; color < ShapeColor::Wild; ++color)
        EXPECT_NE(CustomerRequestBubble(RequestKind::Color, color, 0).GetWidth(), 0.0f);
    for (int shape = 0; shape < ShapeType::Count; ++shape)
    {
        // Each shape's request picture is named after its ShapeTypeNames entry, followed by
        // "Request".
        const std::string name = std::string(ShapeTypeNames[shape]) + "Request";
        EXPECT_NE(Brantle::ResourcePtr<Brantle::Graphics::Image>(name).Get(), nullptr) << name;
    }
    // The Dabny sprite holds exactly one frame per customer type.
    EXPECT_EQ(Sprites("DabnySpriteType")->GetImageList()->GetCount(), CustomerType::Count);
    EXPECT_NE(Sprites("RequestFulfilledBadgeSpriteType"), nullptr);
    EXPECT_NE(Sprites("FlyingDollarSpriteType"), nullptr);
}

// The bubble measures the larger of its two pictures each way.
TEST_F(CustomerLooksTest, BubbleCoversBothPictures)
{
    const CustomerRequestBubble bubble(RequestKind::Object, ShapeColor::Blue, ShapeType::Shape4x4);
    auto* bubbleImage = Brantle::ResourcePtr<Brantle::Graphics::Image>("RequestBubble").Get();
    // The Shape4x4 request uses the picture "4x4Request"; the bubble's size is compared with both
    // images, each way.
    auto* picture = Brantle::ResourcePtr<Brantle::Graphics::Image>("4x4Request").Get();
    EXPECT_EQ(bubble.GetWidth(), static_cast<float>(std::max(bubbleImage->GetWidth(), picture->GetWidth())));
    EXPECT_EQ(bubble.GetHeight(),
              static_cast<float>(std::max(bubbleImage->GetHeight(), picture->GetHeight())));
}

TEST_F(CustomerLooksTest, Screenshot)
{
    std::vector<Customer*> customers;
    // One station per type. Before each station is built, only that type gets ratio 1, so the
    // station's customer is of that type.
    for (int type = 0; type < CustomerType::Count; ++type)
    {
        std::vector<float> ratios(CustomerType::Count, 0.0f);
        ratios[type] = 1.0f;
        CustomerFactory::Instance().SetCustomerRatios(ratios);
        // The type's data is edited before AddStation, so the new customer is built with these
        // values.
        CustomerTypeData& data = CustomerFactory::Instance().GetTypeData(type);
        // Every third one asks for something at once; a few run out of patience.
        data.requestChance = {type % 3 == 0 ? 1.0f : 0.0f, 0.0f, 0.0f};
        // Even-numbered types ask for objects; odd-numbered ones ask for colours.
        data.objectRequestChance = type % 2 == 0 ? 1.0f : 0.0f;
        // Types 3, 6 and 10 have only 0.5 s of patience.
        if (type == 3 || type == 6 || type == 10)
            data.patientTime = {0.5f, 0.5f};
        // Type 6 also has only 0.5 s of impatience, so within the 1.2 s run it passes both stages
        // and reaches Panic.
        if (type == 6)
            data.impatientTime = {0.5f, 0.5f};
        // Six stations per row, 110 px apart from x 130, with rows 250 px apart from y 260. For
        // example, type 7 sits at (240, 510).
        const float x = 130.0f + 110.0f * static_cast<float>(type % 6);
        const float y = 260.0f + 250.0f * static_cast<float>(type / 6);
        customers.push_back(AddStation(x, y)->GetCustomer());
    }
    // These faces and extra patience vary the moods shown in the picture.
    customers[1]->SetHappy(true);
    customers[2]->AddPatience(2.0f);
    customers[4]->AddPatience(2.0f);
    customers[4]->SetHappy(true);
    customers[5]->SetHappy(true);
    customers[10]->SetHappy(true);
    harness.StepSeconds(1.2f);
    EXPECT_EQ(customers[6]->GetMood(), CustomerMood::Panic);
    EXPECT_NE(customers[0]->GetBubble(), nullptr);
    // The picture is saved under the name "Customers".
    harness.Screenshot("Customers");
}
} // namespace
