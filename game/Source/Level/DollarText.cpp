/*
 * Draws a non-negative whole number as a row of glyphs from one of four image lists, with an
 * optional leading dollar sign. Rebuild is the single place that turns the value, style and scale
 * into the glyph deque and the object's width and height, and every setter and the constructor end
 * by calling it. It also looks up the style's image list into m_images, which Draw then reads.
 * Draw walks the deque left to right, advancing by each glyph's width plus the style's spacing.
 */
#include "Level/DollarText.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
// Indexed by style number; ValidStyle keeps every lookup into this array and Spacings inside
// 0..StyleCount-1.
constexpr const char* ImageListNames[DollarText::StyleCount] = {
    "DollarTextSmallImages", "DollarTextBigImages", "DollarTextFancyImages", "DollarTextSmallFancyImages"};
// A negative spacing pulls neighbouring glyphs over each other, so the fancy styles overlap by 7
// and 5 pixels.
constexpr int Spacings[DollarText::StyleCount] = {0, 0, -7, -5};

// Any style outside the range falls back to 0; for example both -1 and 4 become style 0.
int ValidStyle(int imageSet)
{
    return imageSet >= 0 && imageSet < DollarText::StyleCount ? imageSet : 0;
}
} // namespace

// A negative value is stored as 0 before Rebuild, so the digit loop never sees a negative
// remainder.
DollarText::DollarText(float depth, int value, int imageSet, bool withDollarSign)
    : MyMovingObject(depth), m_imageSet(ValidStyle(imageSet)), m_value(std::max(value, 0)),
      m_withDollarSign(withDollarSign)
{
    Rebuild();
}

int DollarText::GetSpacing(int imageSet)
{
    return Spacings[ValidStyle(imageSet)];
}

const char* DollarText::GetImageListName(int imageSet)
{
    return ImageListNames[ValidStyle(imageSet)];
}

void DollarText::SetValue(int value)
{
    m_value = std::max(value, 0);
    Rebuild();
}

void DollarText::SetImageSet(int imageSet)
{
    m_imageSet = ValidStyle(imageSet);
    Rebuild();
}

// The bounds depend on the scale, so they are rebuilt only after the base class has stored the new
// scale.
void DollarText::SetScale(const Brantle::Vector2<float>& scale)
{
    MyMovingObject::SetScale(scale);
    Rebuild();
}

void DollarText::Rebuild()
{
    // The list is looked up again on every rebuild. If it is missing, the digits are still filled
    // in, but the bounds stay 0 x 0 and Draw draws nothing.
    m_images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>(ImageListNames[m_imageSet]).Get();
    m_digits.clear();
    const Brantle::Vector2<float> scale = GetScale();
    float width = 0.0f;
    float height = 0.0f;
    // Digits come out least significant first, so each glyph is prepended. For example, 305 with a
    // dollar sign becomes {10, 3, 0, 5}.
    const auto pushFront = [&](int item)
    {
        m_digits.push_front(item);
        if (!m_images)
            return;
        width += static_cast<float>(m_images->GetWidth(item)) * scale.x;
        height = std::max(height, static_cast<float>(m_images->GetHeight(item)) * scale.y);
    };
    int rest = m_value;
    // A do-while so that a value of 0 still yields the single glyph 0.
    do
    {
        pushFront(rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (m_withDollarSign)
        pushFront(DollarSignItem);
    // There is one gap fewer than glyphs; for example "$12" in style 3 adds 3 - 1 = 2 gaps of -5
    // pixels times scale.x. The deque always holds at least one digit, so the size minus 1 never
    // wraps.
    width += static_cast<float>(m_digits.size() - 1) * static_cast<float>(Spacings[m_imageSet]) * scale.x;
    SetWidth(width);
    SetHeight(height);
}

void DollarText::Draw()
{
    namespace Graphics = Brantle::Graphics;
    if (!IsVisible() || !m_images)
        return;
    const Brantle::Vector2<float> topLeft = GetTopLeft();
    // The current parameters are copied, so the clip, blend and tint set here do not change them
    // for later drawing.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.clipRect = GetClipRect();
    params.flags |= Graphics::DrawParams::Blend;
    Brantle::ColorF tint = GetColor();
    // The tint keeps the object's colour but uses the clamped alpha.
    tint.a = GetClampedAlpha();
    params.SetImageColor(tint).SetHAlign(0).SetVAlign(0);
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    const Brantle::Vector2<float> scale = GetScale();
    const float spacing = static_cast<float>(Spacings[m_imageSet]);
    // At scale 1 the glyphs are drawn at their own size and x stays a float.
    const bool unscaled = scale.x == 1.0f && scale.y == 1.0f;
    float x = topLeft.x;
    for (int item : m_digits)
    {
        Graphics::Image* image = m_images->GetImageAt(item);
        const int imageWidth = m_images->GetWidth(item);
        if (unscaled)
        {
            // A glyph the list has no image for is skipped, but x still moves on by the width the
            // list reports for it.
            if (image)
                Graphics::DrawImage(image, x, topLeft.y, params, canvas);
            x += static_cast<float>(imageWidth) + spacing;
            continue;
        }
        // Each scaled glyph size is truncated to whole pixels, and x advances by that truncated
        // width, so the next glyph starts where the drawn rectangle ends.
        const int width = static_cast<int>(static_cast<float>(imageWidth) * scale.x);
        const int height = static_cast<int>(static_cast<float>(m_images->GetHeight(item)) * scale.y);
        if (image)
            Graphics::DrawStretchedImage(
                image, Brantle::Rect<int>(static_cast<int>(x), static_cast<int>(topLeft.y), width, height),
                params, canvas);
        x += static_cast<float>(width) + spacing * scale.x;
    }
}
} // namespace Quillbeck
