#include "Graphics/ImageListResources.h"

#include "Framework/ResourceManager.h"
#include "Graphics/FilmStrip.h"
#include "Graphics/ImageList.h"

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
