// Something laid over the whole client area of the game window, as a movie
// is: while the window's redraw is suppressed it shows the top cover instead
// of the screens, and the top cover decides whether clicks and keys reach the
// game's screen.
#pragma once

#include "Base/ColorF.h"

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class IWindowCover
{
public:
    virtual ~IWindowCover() = default;
    // The colour that fills the client area.
    virtual Brantle::ColorF GetCoverColor() const = 0;
    // A picture drawn over the colour at the client area's top left (a
    // movie's frame), or null. Asked once per drawn frame.
    virtual Brantle::Graphics::Image* GetCoverImage() { return nullptr; }
    // True: the cover swallows mouse buttons and keys; false: they go on to
    // the game's screen.
    virtual bool TakesInput() const = 0;
    // The window is going away with the cover still on it (the program closed
    // during a movie): the cover must not reach the window again.
    virtual void OnWindowGone() {}
};
} // namespace Quillbeck
