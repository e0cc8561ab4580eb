// A whole number drawn with digit images, optionally led by a dollar sign, in
// one of four styles: 0 "DollarTextSmallImages", 1 "DollarTextBigImages",
// 2 "DollarTextFancyImages", 3 "DollarTextSmallFancyImages" (items 0..9 the
// digits, 10 the "$"). The fancy styles overlap neighbouring glyphs by 7 and
// 5 pixels. The bounds are the glyphs' widths plus the spacing, times the
// scale, and their tallest height; they are rebuilt on every change of value,
// style or scale. A negative value shows as 0; a style outside 0..3 as 0.
// Glyphs missing from the image list (or a missing list) count 0 x 0 and are
// not drawn.
//
// UI thread; lives in a screen's object database.
#pragma once

#include "Foundation/MyMovingObject.h"

#include <deque>

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class DollarText : public MyMovingObject
{
public:
    static constexpr int StyleCount = 4;
    static constexpr int DollarSignItem = 10;

    DollarText(float depth, int value, int imageSet, bool withDollarSign);

    void SetValue(int value);
    int GetValue() const { return m_value; }
    void SetImageSet(int imageSet);
    int GetImageSet() const { return m_imageSet; }
    bool HasDollarSign() const { return m_withDollarSign; }
    // The image-list items shown, leftmost first.
    const std::deque<int>& GetDigits() const { return m_digits; }
    // Pixels added between neighbouring glyphs of a style (unscaled).
    static int GetSpacing(int imageSet);
    static const char* GetImageListName(int imageSet);

    void SetScale(const Brantle::Vector2<float>& scale) override;
    void Draw() override;

private:
    void Rebuild();

    Brantle::Graphics::ImageList* m_images = nullptr;
    int m_imageSet = 0;
    std::deque<int> m_digits;
    int m_value = 0;
    bool m_withDollarSign = false;
};
} // namespace Quillbeck
