// Pre-rotated frames of one image: count slots, slot i holding the image turned
// by i * step (step = a full turn / count). Frames are built on first use; slot
// 0 is the source image itself and is never owned. The software canvas draws a
// rotated image by picking the nearest frame, so nothing is rotated per frame.
//
// The cache remembers the image generation its frames were built from: after
// the pixels change, the first request empties it once and the frames are built
// again from the new pixels.
#pragma once

#include "Base/Angle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Graphics
{
class Image;

class ImageRotationCache
{
public:
    // Throws engine_error unless count >= 1.
    explicit ImageRotationCache(int count);
    // count = ceiling(full turn / step), then the step is recomputed from the
    // count. Throws engine_error unless step is positive and finite and gives at
    // most 65536 slots.
    explicit ImageRotationCache(Angle step);
    ~ImageRotationCache();
    ImageRotationCache(const ImageRotationCache&) = delete;
    ImageRotationCache& operator=(const ImageRotationCache&) = delete;

    int GetCount() const { return m_count; }
    Angle GetStep() const { return m_step; }

    // The nearest slot: a half step rounds up, a full turn maps to slot 0.
    int GetIndex(Angle angle) const;

    // The frame of image for angle, built on first use; null when image is null
    // or has no rotation cache. Slot 0 answers the image itself. The frame is
    // owned by the cache and lives until the cache is cleared or deleted.
    static Image* GetImage(Image* image, Angle angle);

    // The frame in a slot, or null (also for an index outside 0..count-1).
    Image* GetSlot(int index) const;
    // Stores a frame the cache owns / does not own. Ignored outside the slots
    // (an owned frame is then deleted). A frame already there is released first.
    void SetImage(int index, std::unique_ptr<Image> image);
    void SetBorrowedImage(int index, Image* image);
    // Deletes the owned frames and empties every slot.
    void Clear();

    std::uint64_t GetGeneration() const { return m_generation; }
    void SetGeneration(std::uint64_t generation) { m_generation = generation; }

private:
    void Release(int index);

    std::vector<Image*> m_images;
    std::vector<bool> m_owned;
    float m_inverseStep = 0.0f;
    Angle m_step;
    int m_count = 0;
    std::uint64_t m_generation = 0;
};
} // namespace Brantle::Graphics
