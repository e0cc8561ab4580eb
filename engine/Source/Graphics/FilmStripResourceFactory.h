// The "filmstrip" resource element: one image cut into a grid of frames.
//   src    file base name, loaded with ImageManager::LoadImage, masks allowed
//   cols   columns (0 or less read as 1; at most the image's width)
//   rows   rows (0 or less read as 1; at most the image's height)
//   flipH  "true": the image is mirrored and the strip counts each row's
//          frames from the right, so that frame i stays frame i (false)
// A missing or undecodable image (logged by the loader) gives a strip
// without an image, whose frames have size 0 and draw nothing. Throws nothing
// of its own.
#pragma once

#include "Graphics/FilmStrip.h"
#include "Resources/ResourceFactory.h"

namespace Brantle::Graphics
{
class FilmStripResourceFactory : public ResourceFactory<FilmStrip>
{
public:
    FilmStrip* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle::Graphics
