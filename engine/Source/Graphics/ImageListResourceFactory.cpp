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

    // Off the list's own start tag; the walk ends one event past its end tag.
    parser.Next();
    int depth = 1;
    while (!parser.AtEnd() && depth > 0)
    {
        XMLParser::Element* element = parser.Current();
        if (element->type == XMLParser::Element::StartTag)
        {
            ++depth;
            if (element->name == L"image")
            {
                std::unique_ptr<Image> image =
                    ImageManager::LoadImage(element->GetString(L"src"), element->GetBool(L"hasMask", false));
                if (image)
                {
                    if (flipList != element->GetBool(L"flipH", false))
                        ImageResourceFactory::Flip(image);
                    ImageResourceFactory::BuildRotations(*image, element->GetInt(L"rotations", 0));
                    list->AddImage(std::move(image));
                }
            }
        }
        else if (element->type == XMLParser::Element::EndTag)
            --depth;
        parser.Next();
    }
    return list.release();
}
} // namespace Brantle::Graphics
