// A timed walk through the items of a list (the text field's caret, simple
// animated decorations). A plain record held by its user; the list is not owned.
#pragma once

namespace Brantle::Graphics
{
class IImageList;

struct ImageListAnimation
{
    static constexpr int PingPong = 1; // play forward, then backward
    static constexpr int Loop = 2;     // start again instead of holding the end

    IImageList* list = nullptr;
    int flags = 0;
    float framesPerSecond = 0.0f;

    // The item to show time seconds after the start. Without Loop the
    // animation plays once and then holds its last item (the first with
    // PingPong); negative times count backwards. 0 without a list or with an
    // empty one.
    int GetFrame(float time) const;
};
} // namespace Brantle::Graphics
