#include "Graphics/ImageListResourceFactory.h"

#include "Base/XMLParser.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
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
            std::unique_ptr<Image> image =
                ImageManager::LoadImage(element.GetString(L"src"), element.GetBool(L"hasMask", false));
            if (!image)
                return;
            const bool flip = flipList != element.GetBool(L"flipH", false);
            if (flip)
                ImageResourceFactory::Flip(image);
            ImageResourceFactory::SetPixelSource(*image, element.GetString(L"src"),
                                                 element.GetBool(L"hasMask", false), flip);
            ImageResourceFactory::BuildRotations(*image, element.GetInt(L"rotations", 0));
            list->AddImage(std::move(image));
        });
    return list.release();
}
} // namespace Brantle::Graphics
