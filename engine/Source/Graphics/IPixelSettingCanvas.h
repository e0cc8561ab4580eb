// Single pixels, 32-bit ARGB (0xAARRGGBB), stored as given without blending.
// Coordinates are truncated to integers; outside the canvas a write is ignored
// and a read gives 0.
#pragma once

#include "Graphics/ICanvas.h"

#include <cstdint>

namespace Brantle::Graphics
{
class IPixelSettingCanvas : public virtual ICanvas
{
public:
    virtual int SetPixel(float x, float y, std::uint32_t argb) = 0;
    virtual std::uint32_t GetPixel(float x, float y) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("IPixelSettingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
