// Where a sliding dialog's layouts are while hidden, on the way and at rest,
// and how long each leg takes. Offsets are added to the places the layout
// resource gives its objects, so (0, 0) leaves them where the layout puts them.
// A plain value; the setters chain:
//     SlideGeometry().SetStart({0, -447}).SetOvershoot({0, 0}).SetRest({0, -20})
#pragma once

#include "Base/Vector2.h"

namespace Quillbeck
{
struct SlideGeometry
{
    // Hidden above the window: the slide-in starts and the slide-out ends here.
    Brantle::Vector2<float> start{0.0f, -600.0f};
    // Passed on the way in and on the way out.
    Brantle::Vector2<float> overshoot{0.0f, 20.0f};
    // Shown.
    Brantle::Vector2<float> rest{0.0f, 0.0f};
    // Seconds before the slide-in begins.
    float delay = 0.0f;
    // Seconds of the leg between start and overshoot, and of the leg between overshoot and rest.
    float overshootTime = 0.35f;
    float settleTime = 0.25f;
    // Smoothness exponents (see Brantle::SmoothStep) of the leg into overshoot and of the second leg.
    float overshootSmoothness = 3.0f;
    float settleSmoothness = -1.5f;

    SlideGeometry& SetStart(const Brantle::Vector2<float>& value)
    {
        start = value;
        return *this;
    }
    SlideGeometry& SetOvershoot(const Brantle::Vector2<float>& value)
    {
        overshoot = value;
        return *this;
    }
    SlideGeometry& SetRest(const Brantle::Vector2<float>& value)
    {
        rest = value;
        return *this;
    }
};
} // namespace Quillbeck
