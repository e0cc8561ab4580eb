/*
 * Checks how a rotation cache maps angles to a fixed number of slots, and how it is built from a
 * slot count or from a step angle. Frames are made by the static GetImage the first time an angle
 * is asked for, and then kept. Slot 0 borrows the source image itself. A changed source pixel
 * makes a built frame stale until the next request rebuilds it, and slots can also be filled or
 * emptied directly.
 */
#include "Graphics/ImageRotationCache.h"

#include "Base/EngineError.h"
#include "Graphics/Image.h"
#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;
using Brantle::Graphics::Testing::MakeImage;
using Brantle::Graphics::Testing::PixelsOf;

TEST(ImageRotationCacheTest, AnglesRoundToTheNearestSlot)
{
    ImageRotationCache cache(8);
    EXPECT_FLOAT_EQ(cache.GetStep().GetDegrees(), 45.0f);
    // With 8 slots the step is 45 degrees, so an angle goes to the nearest multiple. 23 lies past
    // the 22.5 midpoint and gives slot 1, -90 wraps to 270 and gives slot 6, and 719 wraps to 359
    // and rounds up to slot 0.
    const std::pair<float, int> cases[] = {{-22.0f, 0}, {22.0f, 0},  {23.0f, 1},  {350.0f, 0},
                                           {200.0f, 4}, {360.0f, 0}, {-90.0f, 6}, {719.0f, 0}};
    for (auto [degrees, slot] : cases)
        EXPECT_EQ(cache.GetIndex(Angle::FromDegrees(degrees)), slot) << degrees;
}

TEST(ImageRotationCacheTest, StepGivesTheSlotCount)
{
    EXPECT_EQ(ImageRotationCache(Angle::FromDegrees(45.0f)).GetCount(), 8);
    EXPECT_EQ(ImageRotationCache(Angle::FromDegrees(10.0f)).GetCount(), 36);
    ImageRotationCache rounded(Angle::FromDegrees(50.0f)); // 7.2 steps: 8 slots of 45 degrees
    EXPECT_EQ(rounded.GetCount(), 8);
    EXPECT_FLOAT_EQ(rounded.GetStep().GetDegrees(), 45.0f);

    // A count of zero, and a step that is zero, negative or tiny, all throw engine_error.
    EXPECT_THROW(ImageRotationCache(0), engine_error);
    EXPECT_THROW(ImageRotationCache(Angle(0.0f)), engine_error);
    EXPECT_THROW(ImageRotationCache(Angle(-1.0f)), engine_error);
    EXPECT_THROW(ImageRotationCache(Angle(1e-9f)), engine_error);
}

TEST(ImageRotationCacheTest, FramesAreBuiltOnceAndSlotZeroIsTheSource)
{
    auto image = MakeImage(3, 2, {1, 2, 3, 4, 5, 6});
    // GetImage returns null both without an image and for an image that has no cache.
    EXPECT_EQ(ImageRotationCache::GetImage(nullptr, Angle()), nullptr);
    EXPECT_EQ(ImageRotationCache::GetImage(image.get(), Angle()), nullptr); // no cache
    EXPECT_FALSE(image->HasRotation(Angle()));

    image->SetRotationCache(std::make_unique<ImageRotationCache>(4));
    EXPECT_FALSE(image->HasRotation(Angle::FromDegrees(90.0f)));
    // With 4 slots of 90 degrees, 10 degrees rounds to slot 0, which hands back the source image
    // itself.
    EXPECT_EQ(ImageRotationCache::GetImage(image.get(), Angle::FromDegrees(10.0f)), image.get());

    // 80 degrees rounds to slot 1. The first request builds that frame, which matches
    // CreateRotated90, and a later request at 95 degrees returns the same pointer.
    Image* quarter = ImageRotationCache::GetImage(image.get(), Angle::FromDegrees(80.0f));
    ASSERT_NE(quarter, nullptr);
    EXPECT_TRUE(image->HasRotation(Angle::FromDegrees(90.0f)));
    EXPECT_EQ(PixelsOf(*quarter), PixelsOf(*image->CreateRotated90()));
    EXPECT_EQ(ImageRotationCache::GetImage(image.get(), Angle::FromDegrees(95.0f)), quarter);

    // Taking the cache back leaves the image without one; the source survives
    // the cache's deletion (slot 0 is borrowed).
    std::unique_ptr<ImageRotationCache> cache = image->TakeRotationCache();
    EXPECT_EQ(image->GetRotationCache(), nullptr);
    EXPECT_EQ(cache->GetSlot(0), image.get());
    cache.reset();
    EXPECT_EQ(image->GetPixel(0, 0), 1u);
}

TEST(ImageRotationCacheTest, ChangedPixelsRebuildFramesOnce)
{
    auto image = MakeImage(2, 2, {1, 2, 3, 4});
    image->SetRotationCache(std::make_unique<ImageRotationCache>(4));
    const Angle half = Angle::FromDegrees(180.0f);
    Image* before = ImageRotationCache::GetImage(image.get(), half);
    ASSERT_NE(before, nullptr);
    // Half a turn moves the bottom-right pixel, value 4, to the top-left.
    EXPECT_EQ(before->GetPixel(0, 0), 4u);

    // Changing a source pixel makes HasRotation report the half-turn frame as missing, and the
    // next GetImage rebuilds it with 9 at the top-left.
    image->SetPixel(1, 1, 9);
    EXPECT_FALSE(image->HasRotation(half)); // stale
    Image* after = ImageRotationCache::GetImage(image.get(), half);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetPixel(0, 0), 9u);
    // Still dirty (no texture refreshed it), yet the frame is not rebuilt again.
    EXPECT_TRUE(image->IsPixelsDirty());
    EXPECT_EQ(ImageRotationCache::GetImage(image.get(), half), after);
    EXPECT_TRUE(image->HasRotation(half));
}

TEST(ImageRotationCacheTest, StoredFramesAndClear)
{
    Image source("Source", 1, 1);
    ImageRotationCache cache(4);
    cache.SetImage(1, MakeImage(1, 1, {7}));
    cache.SetBorrowedImage(2, &source);
    // Indexes 9 and -1 fall outside the four slots, so nothing is stored there and GetSlot(9)
    // gives null.
    cache.SetImage(9, MakeImage(1, 1, {8})); // outside the slots: dropped, not leaked
    cache.SetBorrowedImage(-1, &source);
    EXPECT_EQ(cache.GetSlot(1)->GetPixel(0, 0), 7u);
    EXPECT_EQ(cache.GetSlot(2), &source);
    EXPECT_EQ(cache.GetSlot(9), nullptr);
    cache.SetImage(1, MakeImage(1, 1, {6})); // replaces (and deletes) the old frame
    EXPECT_EQ(cache.GetSlot(1)->GetPixel(0, 0), 6u);
    // Clear empties all four slots, and the borrowed source is still usable afterwards.
    cache.Clear();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cache.GetSlot(i), nullptr);
    EXPECT_EQ(source.GetWidth(), 1);
}
