#include "Graphics/ImageListAnimation.h"

#include "Graphics/IImageList.h"

#include <cmath>
#include <cstdint>

namespace Brantle::Graphics
{
int ImageListAnimation::GetFrame(float time) const
{
    if (!list)
        return 0;
    const std::int64_t count = list->GetCount();
    if (count <= 0)
        return 0;

    // Frames elapsed, toward zero; kept within range for absurd times.
    // The product is taken in float, as callers reckon it: 10 frames per second
    // at 0.7 s is frame 7, although 0.7f is a little below 0.7.
    const float product = framesPerSecond * time;
    const double elapsed = std::trunc(static_cast<double>(product));
    const std::int64_t n = !(std::fabs(elapsed) < 9.0e18) ? 0 : static_cast<std::int64_t>(elapsed);
    std::int64_t pass = n / count;
    std::int64_t frame = n % count;
    while (frame < 0)
        frame += count;

    std::int64_t endFrame = count - 1;
    if (flags & PingPong)
    {
        endFrame = 0;
        if (pass > 0 && pass % 2 == 1)
            frame = count - 1 - frame;
        pass /= 2;
    }
    if (!(flags & Loop))
    {
        if (pass > 0)
            frame = endFrame;
        else if (pass < 0)
            frame = 0;
    }
    return static_cast<int>(frame);
}
} // namespace Brantle::Graphics
