/*
 * Keeps the pre-rotated frames of one image in count slots: raw pointers with a parallel owned
 * flag per slot. GetImage maps an angle to a slot with GetIndex, empties the cache once when the
 * image's generation has moved on, and fills an empty slot by rotating the source, while slot 0
 * borrows the source itself. Every store and Clear goes through Release, which deletes only owned
 * frames and takes their bytes off the memory tally, so ownership and the tally stay paired.
 */
#include "Graphics/ImageRotationCache.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/MemoryTally.h"
#include "Graphics/Image.h"

#include <cmath>

namespace Brantle::Graphics
{
namespace
{
constexpr int MaxSlots = 65536;

int CountForStep(Angle step)
{
    const float radians = step.GetRadians();
    if (!std::isfinite(radians) || radians <= 0.0f)
        throw engine_error(__FILE__, __LINE__, "ImageRotationCache: the step must be a positive angle");
    // A step meant to divide the turn (45 degrees) may miss it by a rounding
    // error; that must not add a slot.
    const float turns = Angle::TwoPi / radians;
    // Written as a negated comparison so that an infinite or NaN quotient is also rejected, not
    // only a large one.
    if (!(turns <= MaxSlots))
        throw engine_error(__FILE__, __LINE__, "ImageRotationCache: the step is too small");
    // Worked numbers: a 45-degree step gives turns of about 8.0000005, and ceil(8.0000005 -
    // 0.0001) is 8 slots, not 9. A 50-degree step gives 7.2 turns, so 8 slots, and the constructor
    // then recomputes the step as 45 degrees.
    return static_cast<int>(std::ceil(turns - 1e-4f));
}

std::int64_t FrameBytes(const Image& image)
{
    // Four bytes per pixel, or 0 for a frame that holds no pixels. SetImage and Release both use
    // this measure, so the tally gets back what was added.
    return image.GetPixels() ? std::int64_t(image.GetWidth()) * image.GetHeight() * 4 : 0;
}
} // namespace

ImageRotationCache::ImageRotationCache(int count)
{
    if (count < 1 || count > MaxSlots)
        throw engine_error(__FILE__, __LINE__, "ImageRotationCache: " + std::to_string(count) + " slots");
    m_count = count;
    m_step = Angle::FullTurn() / static_cast<float>(count);
    // Stored so that GetIndex multiplies instead of dividing on each lookup.
    m_inverseStep = 1.0f / m_step.GetRadians();
    m_images.assign(count, nullptr);
    m_owned.assign(count, false);
}

ImageRotationCache::ImageRotationCache(Angle step) : ImageRotationCache(CountForStep(step)) {}

ImageRotationCache::~ImageRotationCache()
{
    Clear();
}

int ImageRotationCache::GetIndex(Angle angle) const
{
    // The half step makes the index round to the nearest slot. With 8 slots of 45 degrees, 30
    // degrees becomes 52.5, which gives 1.17 and so slot 1. 350 degrees becomes 372.5, normalized
    // to 12.5, which gives slot 0. The modulo folds a product that rounds up to count back to slot
    // 0.
    const Angle normalized = (angle + m_step / 2.0f).Normalized();
    return static_cast<int>(normalized.GetRadians() * m_inverseStep) % m_count;
}

Image* ImageRotationCache::GetImage(Image* image, Angle angle)
{
    if (!image || !image->GetRotationCache())
        return nullptr;
    ImageRotationCache& cache = *image->GetRotationCache();
    // Once per change of the pixels, not once per request.
    if (cache.m_generation != image->GetGeneration())
    {
        cache.Clear();
        cache.m_generation = image->GetGeneration();
    }
    const int index = cache.GetIndex(angle);
    if (Image* frame = cache.m_images[index])
        return frame;
    // Slot 0 is the unrotated image: it is stored borrowed, so Release never deletes the source.
    if (index == 0)
    {
        cache.SetBorrowedImage(0, image);
        return image;
    }
    try
    {
        // If rotating throws, nothing is stored and the slot stays empty, so a later request tries
        // again.
        cache.SetImage(index, image->CreateRotated(Angle(cache.m_step.GetRadians() * index)));
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("ImageRotationCache: cannot rotate \"%s\": %s\n", image->GetName().c_str(), error.what());
        return nullptr;
    }
    // Read back from the slot, because SetImage has moved the frame out of the unique_ptr.
    return cache.m_images[index];
}

Image* ImageRotationCache::GetSlot(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    return m_images[index];
}

void ImageRotationCache::SetImage(int index, std::unique_ptr<Image> image)
{
    if (index < 0 || index >= m_count)
        return;
    // An owned frame already in the slot is deleted and untallied before the new one is put in.
    Release(index);
    m_images[index] = image.release();
    // A null image leaves an empty, unowned slot.
    m_owned[index] = m_images[index] != nullptr;
    if (m_owned[index])
        MemoryTally::Add(MemoryTally::RotationFrames, FrameBytes(*m_images[index]));
}

void ImageRotationCache::SetBorrowedImage(int index, Image* image)
{
    if (index < 0 || index >= m_count)
        return;
    Release(index);
    m_images[index] = image;
}

void ImageRotationCache::Clear()
{
    for (int i = 0; i < m_count; ++i)
        Release(i);
}

void ImageRotationCache::Release(int index)
{
    // Borrowed frames, such as the source in slot 0, are neither deleted nor counted.
    if (m_owned[index])
    {
        MemoryTally::Remove(MemoryTally::RotationFrames, FrameBytes(*m_images[index]));
        delete m_images[index];
    }
    m_images[index] = nullptr;
    m_owned[index] = false;
}
} // namespace Brantle::Graphics
