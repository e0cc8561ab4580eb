// The "imagelist" resource element: an ImageList of the "image" children
// nested in it, in document order.
//   imagelist  flipH      "true": every image is mirrored (false)
//   image      src        file base name, loaded with ImageManager::LoadImage
//              hasMask    "true": an alpha mask may apply (false)
//              flipH      "true": this image is mirrored; with the list's
//                         flipH as well, the two cancel out (false)
//              rotations  above 1: a rotation cache of that many frames (at
//                         most 360), all built at load time (0)
// A child whose image is missing or cannot be decoded is skipped (logged by
// the loader), so the items after it move up one index. The parser is left
// one event past the element's end tag. Throws only what the parser throws.
#pragma once

#include "Graphics/ImageList.h"
#include "Resources/ResourceFactory.h"

namespace Brantle::Graphics
{
class ImageListResourceFactory : public ResourceFactory<ImageList>
{
public:
    ImageList* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle::Graphics
