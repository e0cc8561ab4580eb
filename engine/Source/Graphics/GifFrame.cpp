/*
 * Checks the bits and the size before writing any field, so a refused call leaves the frame as it
 * was.
 */
#include "Graphics/GifFrame.h"

#include "Platform/ImageLimits.h"

namespace Brantle::Graphics
{
bool GifFrame::Init(int frameWidth, int frameHeight, int frameBits)
{
    if (frameBits < 1 || frameBits > 8 || frameWidth < 0 || frameHeight < 0)
        return false;
    // A zero side is checked as 1, so an empty frame passes.
    if ((frameWidth > 0 || frameHeight > 0) &&
        !IsImageSizeAllowed(frameWidth > 0 ? frameWidth : 1, frameHeight > 0 ? frameHeight : 1))
        return false;
    width = frameWidth;
    height = frameHeight;
    bits = frameBits;
    // E.g. a width of 5 gives a stride of 8.
    stride = (frameWidth + 3) & ~3;
    indexes.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(frameHeight), 0);
    palette.assign(std::size_t(1) << frameBits, 0);
    return true;
}
} // namespace Brantle::Graphics
