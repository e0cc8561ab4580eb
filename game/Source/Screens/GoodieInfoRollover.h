// The info area of a goodie on the break screen: an image-list control
// (looks 0 normal, 1 under the mouse, 2 held and under the mouse, 3 disabled)
// that plays the rollover sound when the mouse comes over it. It takes no
// input itself, so presses and moves go on to the objects beneath (the buy
// button); the screen hears of the mouse entering and leaving through the
// database's "ControlEnter" and "ControlLeave" messages.
#pragma once

#include "Framework/ControlObject.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}
} // namespace Brantle

namespace Quillbeck
{
class GoodieInfoRollover : public Brantle::ControlObject
{
public:
    // The size is that of the list's first image (0 x 0 without one). The
    // list is not owned.
    GoodieInfoRollover(Brantle::InternedName name, float depth, const Brantle::Vector2<float>& location,
                       Brantle::Graphics::IImageList* images);

    int GetDrawState() const;
    bool IsHovered() const { return m_hovered; }

    void Draw() override;
    Brantle::MessageResult MouseMove(int x, int y) override;

private:
    bool m_hovered = false;
    Brantle::Graphics::IImageList* m_images;
};
} // namespace Quillbeck
