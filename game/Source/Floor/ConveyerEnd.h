// The rim at the far end of a belt, beside its trash opening; goods slide
// under it into the trash. Attached to its belt.
#pragma once

#include "Foundation/MyMovingObject.h"

namespace Quillbeck
{
class ConveyerEnd : public MyMovingObject
{
public:
    static constexpr float Depth = 7.0f;

    // Image o (ConveyerImages::Orientation) of "ConveyerEnd"; bounds are its
    // size (0 x 0 without one).
    ConveyerEnd(bool vertical, bool reversed);

    void Draw() override;
    Brantle::Graphics::Image* GetImage() const { return m_image; }

private:
    Brantle::Graphics::Image* m_image = nullptr;
};
} // namespace Quillbeck
