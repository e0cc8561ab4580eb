/*
 * Looks the name up as an ImageList first, then as a FilmStrip, and returns the value of the first
 * descriptor found.
 */
#include "Graphics/ImageListResources.h"

#include "Graphics/FilmStrip.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"

namespace Brantle::Graphics
{
IImageList* FindImageList(const InternedName& name)
{
    if (ResourceDescriptor<ImageList>* list = FindDescriptor<ImageList>(name))
        return list->Get();
    if (ResourceDescriptor<FilmStrip>* strip = FindDescriptor<FilmStrip>(name))
        return strip->Get();
    return nullptr;
}
} // namespace Brantle::Graphics
