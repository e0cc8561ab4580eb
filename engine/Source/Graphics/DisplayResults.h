// Results of the display and its textures: 0 succeeds, negative values fail.
// The values are those of the device interface the display was designed on,
// so logs and the window's handling read the same.
#pragma once

#include "Graphics/IDisplay.h"

#include <cstdint>

namespace Brantle::Graphics::DisplayResult
{
constexpr std::int32_t Ok = 0;
constexpr std::int32_t Fail = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t InvalidArgument = static_cast<std::int32_t>(0x80070057);
constexpr std::int32_t Pointer = static_cast<std::int32_t>(0x80004003);
constexpr std::int32_t NotImplemented = E_NOTIMPL;
// The device lost its surfaces: restore them and draw the frame again.
constexpr std::int32_t SurfaceLost = DDERR_SURFACELOST;
// The desktop has 256 colours or fewer.
constexpr std::int32_t TooFewColours = DDERR_NOPALETTEATTACHED;
constexpr std::int32_t OutOfVideoMemory = static_cast<std::int32_t>(0x8876017C);
// DestroyObjects: the device still had references.
constexpr std::int32_t ReferencesRemain = static_cast<std::int32_t>(0x8200000C);
} // namespace Brantle::Graphics::DisplayResult
