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

void ImageResourceFactory::SetPixelSource(Image& image, const std::wstring& src, bool wantMask, bool flip)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    Image::PixelSource source = [src, wantMask, flip, width, height]() -> std::unique_ptr<std::uint32_t[]>
    {
        std::unique_ptr<Image> again = ImageManager::LoadImage(src, wantMask);
        if (again && flip)
            Flip(again);
        // A file changed under the game must not write past the pixels.
        if (!again || again->GetWidth() != width || again->GetHeight() != height)
            return nullptr;
        return again->TakePixels();
    };
    // Many pictures are never shown in a run (intros of features not reached,
    // cards of locked departments, overlays of the other kind of play): the
    // load's decode only checks the file, and they wait undecoded until they
    // are first drawn or read.
    image.TakePixels();
    image.SetPixelSource(std::move(source));
}

Image* ImageResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    std::unique_ptr<Image> image =
        ImageManager::LoadImage(attributes.GetString(L"src"), attributes.GetBool(L"hasMask", false));
    const bool loaded = image != nullptr;
    if (!loaded)
        image = std::make_unique<Image>("NotFound", nullptr, 0, 0, false, false);
    const bool flip = attributes.GetBool(L"flipH", false);
    if (flip)
        Flip(image);
    if (loaded)
        SetPixelSource(*image, attributes.GetString(L"src"), attributes.GetBool(L"hasMask", false), flip);
    if (loaded && attributes.HasAttribute(L"name"))
        image->SetName(LimitName(ToUtf8(attributes.GetString(L"name"))).c_str());
    BuildRotations(*image, attributes.GetInt(L"rotations", 0));
    return image.release();
}
} // namespace Brantle::Graphics
