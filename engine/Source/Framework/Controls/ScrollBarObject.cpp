/*
 * Builds the scroll bar's channel and, when a screen is current, two ButtonObjects added to that
 * screen's database as separate objects. The scroll bar keeps only the buttons' handles. Drawing
 * covers the channel alone.
 */
#include "Framework/Controls/ScrollBarObject.h"

#include "Base/Log.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/ControlImages.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

#include <memory>

namespace Brantle
{
const char* const ScrollBarObject::UpButtonSuffix = "ScrollUp";
const char* const ScrollBarObject::DownButtonSuffix = "ScrollDown";

namespace
{
ObjectHandle AddArrowButton(ObjectDatabase& database, InternedName scrollBarName, const char* suffix,
                            float depth, const Vector2<float>& location, Graphics::IImageList* images)
{
    // Example: a scroll bar named "Bar" gets the buttons "BarScrollUp" and "BarScrollDown".
    const InternedName name = FormatInternedName("%s%s", scrollBarName.c_str(), suffix);
    return database.AddObject(new ButtonObject(name, depth, location, images, 0.0f, nullptr, nullptr,
                                               ColorF(0.0f, 0.0f, 0.0f, 1.0f)));
}
} // namespace

ScrollBarObject::ScrollBarObject(InternedName name, float depth, const Vector2<float>& location,
                                 Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages,
                                 Graphics::IImageList* upArrowImages, Graphics::IImageList* downArrowImages,
                                 float height)
    : ControlObject(name, depth), m_channelImages(channelImages), m_location(location),
      m_thumbImages(thumbImages)
{
    ControlImages::RequireImages(channelImages, "ScrollBarObject", name);
    ControlImages::RequireImages(downArrowImages, "ScrollBarObject", name);
    const float width = static_cast<float>(channelImages->GetWidth(0));
    SetBounds(Rect<float>(location.x, location.y, width, height));

    // The screen that is current at construction decides where the buttons go; a later change of
    // screen does not move them.
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (!database)
    {
        BRANTLE_LOG("Controls: scroll bar %s made without a current screen has no arrow buttons\n",
                    name.c_str());
        // Returning here leaves both handles at their default.
        return;
    }
    // Example: with location y 100, height 200 and a down arrow 16 high, the down button stands at
    // y 284, its bottom on the bar's bottom.
    const float downArrowHeight = static_cast<float>(downArrowImages->GetHeight(0));
    m_upButton = AddArrowButton(*database, name, UpButtonSuffix, depth + 1.0f, location, upArrowImages);
    m_downButton =
        AddArrowButton(*database, name, DownButtonSuffix, depth + 1.0f,
                       Vector2<float>(location.x, location.y + height - downArrowHeight), downArrowImages);
}

void ScrollBarObject::Draw()
{
    if (!IsVisible())
        return;
    const Rect<float>& bounds = GetBounds();
    // Only the channel is drawn, stretched to the bounds' height; the buttons are separate screen
    // objects.
    Graphics::DrawVerticalThreeSlice(m_channelImages, bounds.x, bounds.y, bounds.height,
                                     *Graphics::GetCurrentDrawParams(), Graphics::GetCurrentCanvas());
}
} // namespace Brantle
