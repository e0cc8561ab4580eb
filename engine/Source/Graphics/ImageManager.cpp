/*
 * Loads images by base name through a file system, trying PNG, GIF and JPEG in turn, then
 * optionally replaces their alpha with a separate "_mask" file of the same size. CheckImage is a
 * cheaper pre-check that reads only a PNG header and defers to a full decode whenever it cannot
 * answer alone. Masks overwrite the top byte of each 32-bit pixel and keep its low 24 bits.
 */
#include "Graphics/ImageManager.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Graphics/GifDecoder.h"
#include "Graphics/Image.h"
#include "Graphics/JpegFile.h"
#include "Graphics/PngReader.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

namespace Brantle::Graphics
{
namespace
{
constexpr wchar_t MaskSuffix[] = L"_mask";

IFileSystem::ScopedStream OpenData(IFileSystem& files, const std::wstring& name, const wchar_t* extension)
{
    FileSpec spec(FileSpec::DefaultKind, name, extension);
    return files.OpenScoped(spec, FileAccessRead, FileOpenExisting);
}

void SetAlphaFromBlue(std::uint32_t* pixels, const std::uint32_t* mask, std::size_t count)
{
    // The low byte of each mask pixel becomes the top byte of the image pixel.
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | (mask[i] & 0xFFu) << 24;
}

std::size_t PixelCount(int width, int height)
{
    // Multiplied as size_t, so 50000 by 50000 does not overflow int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

using PixelDecoder = std::unique_ptr<std::uint32_t[]> (*)(IStream&, int&, int&);

// The shared steps of the PNG and JPEG masks.
bool LoadPixelMask(IFileSystem& files, const std::wstring& name, const wchar_t* extension,
                   PixelDecoder decode, int width, int height, std::uint32_t* pixels)
{
    IFileSystem::ScopedStream stream = OpenData(files, name + MaskSuffix, extension);
    if (!stream)
        return false;
    int maskWidth = 0;
    int maskHeight = 0;
    std::unique_ptr<std::uint32_t[]> mask = decode(*stream, maskWidth, maskHeight);
    const std::string text = ToUtf8(name);
    if (!mask)
        BRANTLE_LOG("Image Mask %s could not be loaded.\n", text.c_str());
    // A mask of any other size is rejected and pixels stay unchanged, so the caller can try the
    // next mask format.
    if (!mask || maskWidth != width || maskHeight != height)
    {
        BRANTLE_LOG("Image %s had an alpha mask that was the wrong size.\n", text.c_str());
        return false;
    }
    SetAlphaFromBlue(pixels, mask.get(), PixelCount(width, height));
    return true;
}
} // namespace

ImageManager::CheckResult ImageManager::CheckImage(const std::wstring& name, bool wantMask, int& width,
                                                   int& height)
{
    // Zeroed first, so the early NeedsDecode results report 0 by 0.
    width = 0;
    height = 0;
    IFileSystem* files = ResourceManager::Instance()->GetFileSystem();
    if (!files)
        return CheckResult::NeedsDecode;
    IFileSystem::ScopedStream stream = OpenData(*files, name, L".png");
    // Only PNG can be checked here; a GIF or JPEG base, or no file at all, is left to the full
    // decode.
    if (!stream)
        return CheckResult::NeedsDecode;
    // Any mask file could change the alpha, so its presence forces a full decode.
    if (wantMask)
        for (const wchar_t* extension : {L".png", L".gif", L".jpg"})
            if (OpenData(*files, name + MaskSuffix, extension))
                return CheckResult::NeedsDecode;
    if (PngReader::Check(*stream, width, height))
        return CheckResult::Passed;
    BRANTLE_LOG("Image %s could not be loaded.\n", ToUtf8(name).c_str());
    return CheckResult::Failed;
}

// Uses the resource manager's current file system, which may be null; the overload below then logs
// the image as not found.
std::unique_ptr<Image> ImageManager::LoadImage(const std::wstring& name, bool wantMask)
{
    return LoadImage(ResourceManager::Instance()->GetFileSystem(), name, wantMask);
}

std::unique_ptr<Image> ImageManager::LoadImage(IFileSystem* files, const std::wstring& name, bool wantMask)
{
    enum class Format
    {
        Png,
        Gif,
        Jpeg
    };
    static constexpr struct
    {
        const wchar_t* extension;
        Format format;
    } Candidates[] = {{L".png", Format::Png}, {L".gif", Format::Gif}, {L".jpg", Format::Jpeg}};

    const std::string text = ToUtf8(name);
    IFileSystem::ScopedStream stream;
    Format format = Format::Png;
    if (files)
    {
        // The first extension that opens wins, in PNG, GIF, JPEG order; a file that then fails to
        // decode is not retried in another format.
        for (const auto& candidate : Candidates)
        {
            stream = OpenData(*files, name, candidate.extension);
            if (stream)
            {
                format = candidate.format;
                break;
            }
        }
    }
    // Also reached with a null file system, so files is non-null from here on.
    if (!stream)
    {
        BRANTLE_LOG("Image %s was not found.\n", text.c_str());
        return nullptr;
    }

    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    bool keyedAlpha = false;
    std::unique_ptr<std::uint32_t[]> pixels;
    // PNG always has alpha; GIF has alpha only with transparency, and that alpha is marked keyed;
    // JPEG sets neither flag.
    switch (format)
    {
    case Format::Jpeg:
        pixels = JpegFile::Read(*stream, width, height);
        break;
    case Format::Gif:
    {
        GifDecoder::Output gif;
        if (GifDecoder::Decode(*stream, false, gif))
        {
            pixels = std::move(gif.pixels);
            width = gif.width;
            height = gif.height;
            hasAlpha = keyedAlpha = gif.hasTransparency;
        }
        break;
    }
    case Format::Png:
        pixels = PngReader::Read(*stream, width, height);
        hasAlpha = true;
        break;
    }
    if (!pixels)
    {
        BRANTLE_LOG("Image %s could not be loaded.\n", text.c_str());
        return nullptr;
    }

    // Mask formats are tried as PNG, GIF, JPEG; the first that opens, decodes and matches the size
    // is applied, and a failure falls through to the next.
    if (wantMask && (LoadPngMask(*files, name, width, height, pixels.get()) ||
                     LoadGifMask(*files, name, width, height, pixels.get()) ||
                     LoadJpegMask(*files, name, width, height, pixels.get())))
    {
        // Mask alpha replaces any keyed transparency, so the image is no longer marked keyed.
        hasAlpha = true;
        keyedAlpha = false;
    }
    return std::make_unique<Image>(std::move(pixels), width, height, hasAlpha, keyedAlpha);
}

bool ImageManager::LoadPngMask(IFileSystem& files, const std::wstring& name, int width, int height,
                               std::uint32_t* pixels)
{
    return LoadPixelMask(files, name, L".png", &PngReader::Read, width, height, pixels);
}

bool ImageManager::LoadJpegMask(IFileSystem& files, const std::wstring& name, int width, int height,
                                std::uint32_t* pixels)
{
    return LoadPixelMask(files, name, L".jpg", &JpegFile::Read, width, height, pixels);
}

bool ImageManager::LoadGifMask(IFileSystem& files, const std::wstring& name, int width, int height,
                               std::uint32_t* pixels)
{
    IFileSystem::ScopedStream stream = OpenData(files, name + MaskSuffix, L".gif");
    if (!stream)
        return false;
    GifDecoder::Output mask;
    // The second argument is true here and false for ordinary GIFs; the result's mask bytes are
    // applied instead of its pixels.
    const bool decoded = GifDecoder::Decode(*stream, true, mask);
    const std::string text = ToUtf8(name);
    if (!decoded)
        BRANTLE_LOG("Image Mask %s could not be loaded.\n", text.c_str());
    if (!decoded || mask.width != width || mask.height != height)
    {
        BRANTLE_LOG("Image %s had an alpha mask that was the wrong size.\n", text.c_str());
        return false;
    }
    ApplyAlphaMask(pixels, mask.mask.get(), width, height);
    return true;
}

void ImageManager::ApplyAlphaMask(std::uint32_t* pixels, const std::uint8_t* mask, int width, int height)
{
    // Null buffers or a non-positive size make this a no-op; mask must hold width * height bytes.
    if (!pixels || !mask || width <= 0 || height <= 0)
        return;
    const std::size_t count = PixelCount(width, height);
    // Each mask byte becomes the top byte of its pixel.
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | std::uint32_t(mask[i]) << 24;
}
} // namespace Brantle::Graphics
