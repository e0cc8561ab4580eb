// Loads pictures from the data files: "<name>.png", else "<name>.gif", else
// "<name>.jpg", found by base name anywhere below the executable's folder
// (file-system kind 1), optionally completed by an alpha mask
// "<name>_mask" (.png, else .gif, else .jpg) of the same size.
//
// Names are base names looked up in the file system's index, never joined
// into a path: a name with a folder in it is not found. Loading runs on the
// thread that loads resources; it reads the file system only. Nothing throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Brantle
{
class IFileSystem;
}

namespace Brantle::Graphics
{
class Image;

class ImageManager
{
public:
    // A new image with an empty name, or null:
    // - no file of the name: log "Image <name> was not found.";
    // - the decoder refused the file: log "Image <name> could not be loaded.".
    // PNG images have alpha; GIF images have keyed alpha when they have a
    // transparent colour; JPEG images have none. With wantMask, the first mask
    // that applies replaces every pixel's alpha (the image then has alpha,
    // not keyed).
    // The first form searches the resource manager's file system.
    static std::unique_ptr<Image> LoadImage(const std::wstring& name, bool wantMask);
    static std::unique_ptr<Image> LoadImage(IFileSystem* files, const std::wstring& name, bool wantMask);

    // Whether LoadImage(name, wantMask) would succeed, told without decoding
    // where the file allows it: a PNG with no mask beside it is checked whole
    // (PngReader::Check) and its size given. Failed logs as LoadImage does;
    // NeedsDecode (another format, a mask, no file) leaves it to LoadImage.
    enum class CheckResult
    {
        Passed,
        Failed,
        NeedsDecode
    };
    static CheckResult CheckImage(const std::wstring& name, bool wantMask, int& width, int& height);

    // Each looks for "<name>_mask" with its own extension and, when it exists,
    // decodes it and sets each pixel's alpha (colour kept): a PNG or JPEG mask
    // gives its pixels' blue byte (the grey value of a grey mask), a GIF mask
    // (red + green + blue) / 3 of its palette colour. Returns true when the
    // mask was applied; false silently when there is no such file; false with
    // "Image Mask <name> could not be loaded." and/or "Image <name> had an
    // alpha mask that was the wrong size." when it cannot be used.
    static bool LoadPngMask(IFileSystem& files, const std::wstring& name, int width, int height,
                            std::uint32_t* pixels);
    static bool LoadGifMask(IFileSystem& files, const std::wstring& name, int width, int height,
                            std::uint32_t* pixels);
    static bool LoadJpegMask(IFileSystem& files, const std::wstring& name, int width, int height,
                             std::uint32_t* pixels);

    // Sets each pixel's alpha to the matching mask byte.
    static void ApplyAlphaMask(std::uint32_t* pixels, const std::uint8_t* mask, int width, int height);
};
} // namespace Brantle::Graphics
