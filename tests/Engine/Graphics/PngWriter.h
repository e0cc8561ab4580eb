// Writes an Image as an 8-bit RGB PNG (alpha dropped, as a screen shows it)
// so a person can look at what a test drew.
#pragma once

#include <string>

namespace Brantle::Graphics
{
class Image;
}

namespace Brantle::Graphics::Testing
{
// False (with the reason in error) when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);
} // namespace Brantle::Graphics::Testing
