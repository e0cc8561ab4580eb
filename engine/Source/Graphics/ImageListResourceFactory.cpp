/*
 * Walks the element's nested start tags, loads each "image" child into a new ImageList and returns
 * it released, so the caller owns the list.
 */
#include "Graphics/ImageListResourceFactory.h"

#include "Base/XMLParser.h"
#include "Graphics/Image.h"
#include "Graphics/ImageResourceFactory.h"

#include <memory>

namespace Brantle::Graphics
{
ImageList* ImageListResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    auto list = std::make_unique<ImageList>();
    const bool flipList = attributes.GetBool(L"flipH", false);

    parser.ForEachNestedStartTag(
        [&](XMLParser::Element& element)
        {
            if (element.name != L"image")
                return;
            std::unique_ptr<Image> image = ImageResourceFactory::LoadWaiting(
                element.GetString(L"src"), element.GetBool(L"hasMask", false),
                flipList != element.GetBool(L"flipH", false));
            if (!image)
                return;
            // Rotations are built before the image is handed to the list.
            ImageResourceFactory::BuildRotations(*image, element.GetInt(L"rotations", 0));
            list->AddImage(std::move(image));
        });
    return list.release();
}
} // namespace Brantle::Graphics
