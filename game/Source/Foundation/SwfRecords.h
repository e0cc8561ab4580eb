// The records that several tags share: RECT, MATRIX, CXFORM (with and
// without alpha), RGB and RGBA. Each starts at a byte boundary.
#pragma once

#include "Foundation/SwfTypes.h"

#include <cstdint>

namespace Quillbeck
{
class SwfReader;

class SwfRecords
{
public:
    struct Rect
    {
        std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    };

    static Rect ReadRect(SwfReader& reader);
    static SwfMatrix ReadMatrix(SwfReader& reader);
    static SwfColorTransform ReadColorTransform(SwfReader& reader, bool withAlpha);
    // As 0xAARRGGBB, alpha 255.
    static std::uint32_t ReadRgb(SwfReader& reader);
    // Stored R, G, B, A; returned as 0xAARRGGBB.
    static std::uint32_t ReadRgba(SwfReader& reader);
};
} // namespace Quillbeck
