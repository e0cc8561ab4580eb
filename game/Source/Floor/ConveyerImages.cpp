/*
 * Maps a belt's direction to an image index. Builds the other orientations of a picture by
 * appending mirrored and turned copies to its list in place, so later lookups of the same list
 * find them ready.
 */
#include "Floor/ConveyerImages.h"

#include "Base/Log.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListResources.h"

#include <vector>

namespace Quillbeck::ConveyerImages
{
int Orientation(bool vertical, bool reversed)
{
    // Horizontal 0, horizontal reversed 1, vertical 2, vertical reversed 3.
    return (vertical ? 2 : 0) + (reversed ? 1 : 0);
}

Brantle::Graphics::ImageList* Find(const char* name)
{
    // The cast gives null both for a missing resource and for one that is not an image list; both
    // cases are logged.
    auto* list = dynamic_cast<Brantle::Graphics::ImageList*>(
        Brantle::Graphics::FindImageList(Brantle::InternedName(name)));
    if (!list)
        BRANTLE_LOG("Conveyer: image list \"%s\" not found\n", name);
    return list;
}

void AddTurnedCopies(Brantle::Graphics::ImageList* list, int setSize, bool mirrored)
{
    if (!list || setSize <= 0 || list->GetCount() < setSize)
        return;
    // Taken before appending: each set is made from the horizontal images.
    std::vector<Brantle::Graphics::Image*> originals;
    // Pointers are copied first, so the loops below read only the originals and not the copies
    // they append.
    for (int i = 0; i < setSize; ++i)
        originals.push_back(list->GetImageAt(i));
    const auto addAll = [&](auto make)
    {
        for (Brantle::Graphics::Image* image : originals)
            list->AddImage(image ? make(*image) : nullptr);
    };
    if (mirrored)
        addAll([](const Brantle::Graphics::Image& image) { return image.CreateFlipped(); });
    addAll([](const Brantle::Graphics::Image& image) { return image.CreateRotated90(); });
    addAll([](const Brantle::Graphics::Image& image) { return image.CreateRotated270(); });
}

Brantle::Graphics::Image* ImageAt(const Brantle::Graphics::ImageList* list, int index)
{
    return list ? list->GetImageAt(index) : nullptr;
}

Brantle::Graphics::Image* OrientedImage(const char* name, bool vertical, bool reversed)
{
    Brantle::Graphics::ImageList* list = Find(name);
    // Only a list of exactly one image is extended, so later calls do not append again.
    if (list && list->GetCount() == 1)
        AddTurnedCopies(list, 1, true);
    return ImageAt(list, Orientation(vertical, reversed));
}
} // namespace Quillbeck::ConveyerImages
