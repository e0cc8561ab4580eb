#include "Graphics/FilmStripResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/ImageResourceFactory.h"

#include <memory>

namespace Brantle::Graphics
{
FilmStrip* FilmStripResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    std::unique_ptr<Image> image = ImageManager::LoadImage(attributes.GetString(L"src"), true);
    const bool flip = attributes.GetBool(L"flipH", false);
    if (flip)
        ImageResourceFactory::Flip(image);
    if (image)
        ImageResourceFactory::SetPixelSource(*image, attributes.GetString(L"src"), true, flip);
    auto strip = std::make_unique<FilmStrip>(std::move(image), attributes.GetInt(L"cols", 0),
                                             attributes.GetInt(L"rows", 0));
    if (flip)
        strip->SetFlipH(true);
    return strip.release();
}
} // namespace Brantle::Graphics
