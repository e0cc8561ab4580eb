// A vertical scroll bar: a channel drawn as a vertical three-slice of its
// channel items 0 to 2 (top cap, tiled middle, bottom cap), with an up-arrow
// button at its top and a down-arrow button at its bottom. It has no value of
// its own: screens react to the arrow buttons' "ButtonClick" (typically by
// scrolling a list).
//
// The arrow buttons are ordinary ButtonObjects that the scroll bar adds to
// the current screen when it is made, named after the scroll bar with
// "ScrollUp" and "ScrollDown" appended, one layer above it. They are separate
// objects of the screen: removing the scroll bar (or the layout that made it)
// leaves them, and they live until the screen's database goes or the screen
// removes them. Without a current screen no buttons are made.
//
// The width is channel item 0's width. The thumb images are kept, never
// drawn. Image lists are not owned. UI thread only; only the constructor throws.
#pragma once

#include "Framework/ControlObject.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

class ScrollBarObject : public ControlObject
{
public:
    // The down button stands at height - (down-arrow item 0's height) below
    // the top. Throws engine_error naming the scroll bar when the channel or
    // the down-arrow list is null; a null up-arrow list makes an image-less
    // 0 x 0 button.
    ScrollBarObject(InternedName name, float depth, const Vector2<float>& location,
                    Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages,
                    Graphics::IImageList* upArrowImages, Graphics::IImageList* downArrowImages, float height);

    // "ScrollUp" and "ScrollDown": appended to the scroll bar's name for its buttons.
    static const char* const UpButtonSuffix;
    static const char* const DownButtonSuffix;

    // The arrow buttons' handles in the screen they were added to (invalid
    // when none was made).
    ObjectHandle GetUpButton() const { return m_upButton; }
    ObjectHandle GetDownButton() const { return m_downButton; }
    Graphics::IImageList* GetThumbImages() const { return m_thumbImages; }

    // Nothing while hidden.
    void Draw() override;

private:
    Graphics::IImageList* m_channelImages;
    Vector2<float> m_location;
    Graphics::IImageList* m_thumbImages;
    ObjectHandle m_upButton;
    ObjectHandle m_downButton;
};
} // namespace Brantle
