/*
 * Builds a strip from an element's attributes. The flipH flag both mirrors the loaded image and
 * makes the strip count each row's frames from the right, so frame indexes keep their meaning.
 */
#include "Graphics/FilmStripResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Graphics/Image.h"
#include "Graphics/ImageResourceFactory.h"

#include <memory>

namespace Brantle::Graphics
{
FilmStrip* FilmStripResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    const bool flip = attributes.GetBool(L"flipH", false);
    std::unique_ptr<Image> image =
        ImageResourceFactory::LoadWaiting(attributes.GetString(L"src"), true, flip);
    auto strip = std::make_unique<FilmStrip>(std::move(image), attributes.GetInt(L"cols", 0),
                                             attributes.GetInt(L"rows", 0));
    if (flip)
        strip->SetFlipH(true);
    return strip.release();
}
} // namespace Brantle::Graphics
