// The speech box of a tutorial event: the box (sprite type
// "TutorialPointerBGSpriteType"), an arrow whose tip touches the point of
// interest ("TutorialPointerArrowSpriteType", one animation per corner), the
// message (font "Komika12", wrapped at 165 pixels) and the overlay's close
// button "CloseButton" (image list "TutorialCloseButton", the whole rectangle
// clickable). The box is registered as a clickable of the overlay but answers
// no mouse event, so it neither takes nor blocks clicks.
//
// Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: the arrow's
// tip is at that corner of the arrow, and the box lies on the opposite side of
// the point. 4 chooses: top when point.y < 300, else bottom; left when
// point.x < 400, else right. A corner whose box would leave the 800 x 600
// scene is flipped (top and bottom, left and right), so a tip never shows a
// box cut off at the screen's edge.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/ClickableObject.h"
#include "Level/GameInterruptObject.h"

#include <string>

namespace Quillbeck
{
class MyTextSpriteObject;

class TutorialEventPointer : public AnimatedSpriteObject,
                             public ClickableObject<TutorialEventPointer>,
                             public GameInterruptObject<TutorialEventPointer>
{
public:
    enum Corner
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
        Automatic = 4,
    };

    TutorialEventPointer(const Brantle::Vector2<float>& point, int corner, const std::wstring& text);

    // Run once the pointer is in the overlay: registers it, places the box
    // and the arrow by the corner, adds the message and the close button.
    void Layout() override;

    // The corner (0 to 3) that corner (0 to 4) gives at point; a value outside 0..4 counts as 4.
    static int ResolveCorner(const Brantle::Vector2<float>& point, int corner);
    // The arrow animation of a corner (0 to 3): "top-left" ...
    static std::string ArrowAnimation(int corner);

    struct Placement
    {
        int corner;                    // 0 to 3, after any flip
        Brantle::Vector2<float> arrow; // the arrow's top-left
        Brantle::Rect<float> box;      // the box's picture
    };
    // Where the arrow and the box go for the point and the corner (0 to 4),
    // given the sizes of the arrow's and the box's pictures: the resolved
    // corner, flipped where its box would leave the scene, and the box then
    // kept inside the scene.
    static Placement Place(const Brantle::Vector2<float>& point, int corner,
                           const Brantle::Vector2<float>& arrowSize, const Brantle::Vector2<float>& boxSize);

    // The message's place in the box and its wrap width, in the font "Komika12".
    static const Brantle::Vector2<float> TextOffset;
    static constexpr float TextWrapWidth = 165.0f;
    static constexpr float SceneWidth = 800.0f;
    static constexpr float SceneHeight = 600.0f;

    const Brantle::Vector2<float>& GetPoint() const { return m_point; }
    int GetCorner() const { return m_corner; }
    const std::wstring& GetText() const { return m_text; }
    // Null until Layout.
    AnimatedSpriteObject* GetArrow() const { return m_arrow; }
    MyTextSpriteObject* GetTextSprite() const { return m_textSprite; }

    using MyMovingObject::GetDepth;

private:
    Brantle::Vector2<float> m_point;
    int m_corner;
    std::wstring m_text;
    AnimatedSpriteObject* m_arrow = nullptr;
    MyTextSpriteObject* m_textSprite = nullptr;
};
} // namespace Quillbeck
