#include "Graphics/ImageResourceFactory.h"

#include "Base/Angle.h"
#include "Base/IAttributeContainer.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Graphics/ImageManager.h"
#include "Graphics/ImageRotationCache.h"

namespace Brantle::Graphics
{
namespace
{
// Image names are kept to what the original name buffer held.
constexpr std::size_t MaxNameBytes = 1023;

std::string LimitName(std::string name)
{
    if (name.size() <= MaxNameBytes)
        return name;
    std::size_t end = MaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end; // never cut a character in half
    name.resize(end);
    return name;
}
} // namespace

void ImageResourceFactory::Flip(std::unique_ptr<Image>& image)
{
    if (image)
        image = image->CreateFlipped();
}

void ImageResourceFactory::BuildRotations(Image& image, int rotations)
{
    if (rotations <= 1)
        return;
    if (rotations > MaxRotations)
    {
        BRANTLE_LOG("Image: %d rotations asked for \"%s\", %d built\n", rotations, image.GetName().c_str(),
                    MaxRotations);
        rotations = MaxRotations;
    }
    image.SetRotationCache(std::make_unique<ImageRotationCache>(rotations));
    const float step = 1.0f / static_cast<float>(rotations);
    for (int i = 0; i < rotations; ++i)
        ImageRotationCache::GetImage(&image, Angle(Angle::TwoPi * (static_cast<float>(i) * step)));
}

namespace
{
Image::PixelSource MakePixelSource(const std::wstring& src, bool wantMask, bool flip, int width, int height)
{
    return [src, wantMask, flip, width, height]() -> std::unique_ptr<std::uint32_t[]>
    {
        std::unique_ptr<Image> again = ImageManager::LoadImage(src, wantMask);
        if (again && flip)
            ImageResourceFactory::Flip(again);
        // A file changed under the game must not write past the pixels.
        if (!again || again->GetWidth() != width || again->GetHeight() != height)
            return nullptr;
        return again->TakePixels();
    };
}
} // namespace

void ImageResourceFactory::SetPixelSource(Image& image, const std::wstring& src, bool wantMask, bool flip)
{
    image.TakePixels();
    image.SetPixelSource(MakePixelSource(src, wantMask, flip, image.GetWidth(), image.GetHeight()));
}

std::unique_ptr<Image> ImageResourceFactory::LoadWaiting(const std::wstring& src, bool wantMask, bool flip)
{
    // Many pictures are never shown in a run (intros of features not reached,
    // cards of locked departments, overlays of the other kind of play): the
    // load only checks the file, and they are decoded when first drawn or
    // read. Files that cannot be checked apart are decoded once to check them.
    int width = 0;
    int height = 0;
    switch (ImageManager::CheckImage(src, wantMask, width, height))
    {
    case ImageManager::CheckResult::Passed:
        // A PNG has alpha, never keyed: as LoadImage makes it.
        return std::make_unique<Image>(width, height, true, false,
                                       MakePixelSource(src, wantMask, flip, width, height));
    case ImageManager::CheckResult::Failed:
        return nullptr;
    case ImageManager::CheckResult::NeedsDecode:
        break;
    }
    std::unique_ptr<Image> image = ImageManager::LoadImage(src, wantMask);
    if (image && flip)
        Flip(image);
    if (image)
        SetPixelSource(*image, src, wantMask, flip);
    return image;
}

Image* ImageResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    std::unique_ptr<Image> image =
        LoadWaiting(attributes.GetString(L"src"), attributes.GetBool(L"hasMask", false),
                    attributes.GetBool(L"flipH", false));
    const bool loaded = image != nullptr;
    if (!loaded)
        image = std::make_unique<Image>("NotFound", nullptr, 0, 0, false, false);
    if (loaded && attributes.HasAttribute(L"name"))
        image->SetName(LimitName(ToUtf8(attributes.GetString(L"name"))).c_str());
    BuildRotations(*image, attributes.GetInt(L"rotations", 0));
    return image.release();
}
} // namespace Brantle::Graphics
