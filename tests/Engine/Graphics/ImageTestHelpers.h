// Small images built from pixel lists for the graphics tests.
#pragma once

#include "Graphics/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brantle::Graphics::Testing
{
// Copies the list into a new array and builds a named Image that owns it. The list is copied at
// its own size, so it should hold width * height values.
inline std::unique_ptr<Image> MakeImage(int width, int height, const std::vector<std::uint32_t>& pixels,
                                        bool hasAlpha = true, bool keyedAlpha = false,
                                        const std::string& name = "Test")
{
    auto array = std::make_unique<std::uint32_t[]>(pixels.size());
    std::copy(pixels.begin(), pixels.end(), array.get());
    return std::make_unique<Image>(name, std::move(array), width, height, hasAlpha, keyedAlpha);
}

inline std::vector<std::uint32_t> PixelsOf(const Image& image)
{
    const std::uint32_t* p = image.GetPixels();
    // The size_t cast keeps width * height from overflowing int before the pixels are copied out.
    return std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(image.GetWidth()) * image.GetHeight());
}
} // namespace Brantle::Graphics::Testing
