// Finding an image list resource whichever element made it: "imagelist"
// resources hold an ImageList, "filmstrip" resources a FilmStrip.
#pragma once

#include "Base/InternedName.h"

namespace Brantle::Graphics
{
class IImageList;

// The named ImageList or FilmStrip resource, or null (unknown name, another
// type, or a resource without a value). Owned by the resource manager: do not
// keep it past the unloading of its group.
IImageList* FindImageList(const InternedName& name);
} // namespace Brantle::Graphics
