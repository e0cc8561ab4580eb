// The "image" resource element:
//   src       file base name, loaded with ImageManager::LoadImage
//   hasMask   "true": an alpha mask "<src>_mask" may apply (false)
//   name      the image's name (the resource name)
//   flipH     "true": the image is mirrored left-right (false)
//   rotations above 1: a rotation cache of that many frames (at most 360),
//             every frame built at load time (0)
// A file that is missing or cannot be decoded gives a 0 x 0 image named
// "NotFound" (the loader logs why), so the resource always has a value.
// Throws nothing of its own.
#pragma once

#include "Graphics/Image.h"
#include "Resources/ResourceFactory.h"

#include <memory>

namespace Brantle::Graphics
{
class ImageResourceFactory : public ResourceFactory<Image>
{
public:
    Image* Load(const IAttributeContainer& attributes, XMLParser& parser) override;

    // The largest rotation cache an element may ask for.
    static constexpr int MaxRotations = 360;

    // Mirrors image in place of itself (the unflipped one is deleted).
    static void Flip(std::unique_ptr<Image>& image);
    // For rotations above 1 attaches a cache of that many frames (more than
    // MaxRotations are cut to it, with a log line) and builds every frame.
    static void BuildRotations(Image& image, int rotations);
    // Drops image's pixels until first use: they are decoded again from src
    // (mirrored with flip) when it is drawn or read, and dropped again once
    // its texture holds them unless something read them.
    static void SetPixelSource(Image& image, const std::wstring& src, bool wantMask, bool flip);
    // The image of src (mirrored with flip), or null when it cannot be loaded
    // (the loader logs why). Its pixels wait in their source until first use;
    // where the file can be checked without decoding (ImageManager::CheckImage)
    // it is not decoded at load at all.
    static std::unique_ptr<Image> LoadWaiting(const std::wstring& src, bool wantMask, bool flip);
};
} // namespace Brantle::Graphics
