/*
 * Lays out the speech box of a tutorial event. Place is a pure static step: ResolveCorner turns
 * corner 4 into a real corner, PlaceAt puts the arrow's tip on the point and the box beside it,
 * and Place flips the corner where the box would leave the 800 x 600 scene, then clamps the box
 * inside. Layout calls Place with the arrow's and the box's own picture sizes. It then creates the
 * arrow, the message and the close button at the result and adds them to the current object
 * database.
 */
#include "Level/TutorialEventPointer.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Level/MyTextSpriteObject.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
// Added to the box's own depth: the arrow and the message sit 0.05 from the box and the close
// button 0.1.
constexpr float PartDepth = 0.05f;
constexpr float CloseButtonDepth = 0.1f;

// Where the box goes from the arrow's top-left, per corner.
const Vector2<float> BoxOffsets[4] = {{21, 20}, {-188, 19}, {21, -136}, {-190, -134}};

bool IsTop(int corner)
{
    return corner == TutorialEventPointer::TopLeft || corner == TutorialEventPointer::TopRight;
}

bool IsLeft(int corner)
{
    return corner == TutorialEventPointer::TopLeft || corner == TutorialEventPointer::BottomLeft;
}

// The inverse of IsTop and IsLeft, so a flip can toggle one axis and rebuild the corner.
int CornerOf(bool top, bool left)
{
    return top ? (left ? TutorialEventPointer::TopLeft : TutorialEventPointer::TopRight)
               : (left ? TutorialEventPointer::BottomLeft : TutorialEventPointer::BottomRight);
}

// corner must already be 0 to 3, because it indexes BoxOffsets. For example, point (100, 50),
// corner TopLeft and a 30 x 20 arrow give the arrow at (100, 50) and the box at (121, 70). Corner
// BottomRight at (700, 550) gives the arrow at (670, 530) and the box at (480, 396).
TutorialEventPointer::Placement PlaceAt(const Vector2<float>& point, int corner,
                                        const Vector2<float>& arrowSize, const Vector2<float>& boxSize)
{
    // The arrow's rectangle with the corner's point on the tip.
    const Vector2<float> arrow(IsLeft(corner) ? point.x : point.x - arrowSize.x,
                               IsTop(corner) ? point.y : point.y - arrowSize.y);
    const Vector2<float> box = arrow + BoxOffsets[corner];
    return {corner, arrow, Brantle::Rect<float>(box.x, box.y, boxSize.x, boxSize.y)};
}
} // namespace

const Vector2<float> TutorialEventPointer::TextOffset(17.0f, 19.0f);

TutorialEventPointer::TutorialEventPointer(const Vector2<float>& point, int corner, const std::wstring& text)
    : AnimatedSpriteObject(1.0f, "TutorialPointerBGSpriteType"), ClickableObject<TutorialEventPointer>(false),
      m_point(point), m_corner(corner), m_text(text)
{
}

int TutorialEventPointer::ResolveCorner(const Vector2<float>& point, int corner)
{
    // Any other value, negative ones included, is treated as automatic.
    if (corner >= TopLeft && corner <= BottomRight)
        return corner;
    // 300 and 400 are half the scene's height and width, so the box opens towards the larger free
    // side.
    const bool top = point.y < 300.0f;
    const bool left = point.x < 400.0f;
    return top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
}

TutorialEventPointer::Placement TutorialEventPointer::Place(const Vector2<float>& point, int corner,
                                                            const Vector2<float>& arrowSize,
                                                            const Vector2<float>& boxSize)
{
    // Each axis flips only when the flipped box fits that axis. The horizontal test uses the
    // top/bottom choice already made. For example, point (100, 560), corner TopLeft, a 30 x 20
    // arrow and a 180 x 150 box put the box's bottom at 730, past 600. BottomLeft puts it at
    // 406..556, so the corner becomes BottomLeft.
    const int resolved = ResolveCorner(point, corner);
    bool top = IsTop(resolved);
    bool left = IsLeft(resolved);
    const Brantle::Rect<float> box = PlaceAt(point, resolved, arrowSize, boxSize).box;
    if (box.y < 0.0f || box.y + box.height > SceneHeight)
    {
        const Brantle::Rect<float> flipped = PlaceAt(point, CornerOf(!top, left), arrowSize, boxSize).box;
        if (flipped.y >= 0.0f && flipped.y + flipped.height <= SceneHeight)
            top = !top;
    }
    if (box.x < 0.0f || box.x + box.width > SceneWidth)
    {
        const Brantle::Rect<float> flipped = PlaceAt(point, CornerOf(top, !left), arrowSize, boxSize).box;
        if (flipped.x >= 0.0f && flipped.x + flipped.width <= SceneWidth)
            left = !left;
    }
    Placement placement = PlaceAt(point, CornerOf(top, left), arrowSize, boxSize);
    // A point too close to both edges keeps its arrow and slides the box in.
    Brantle::Rect<float>& placed = placement.box;
    // min before max, so a box larger than the scene is pinned at 0. The arrow does not move, so a
    // clamped box may no longer meet its tip.
    placed.x = std::max(0.0f, std::min(placed.x, SceneWidth - placed.width));
    placed.y = std::max(0.0f, std::min(placed.y, SceneHeight - placed.height));
    return placement;
}

std::string TutorialEventPointer::ArrowAnimation(int corner)
{
    // Layout passes only a placed corner, 0 to 3; any other value would give "bottom-right".
    const bool top = corner == TopLeft || corner == TopRight;
    const bool left = corner == TopLeft || corner == BottomLeft;
    return std::string(top ? "top-" : "bottom-") + (left ? "left" : "right");
}

void TutorialEventPointer::Layout()
{
    Register();
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    const float depth = MyMovingObject::GetDepth();
    // The animation is set only when the sprite type exists.
    if (GetSpriteType())
        setAnimation("default");

    // The arrow is built before placement because its picture size is one of Place's inputs.
    auto* arrow = new AnimatedSpriteObject(depth + PartDepth, "TutorialPointerArrowSpriteType");
    const Placement placement =
        Place(m_point, m_corner, Vector2<float>(arrow->GetWidth(), arrow->GetHeight()),
              Vector2<float>(GetWidth(), GetHeight()));
    if (arrow->GetSpriteType())
        arrow->setAnimation(ArrowAnimation(placement.corner));
    arrow->SetLocation(placement.arrow);
    SetLocation(Vector2<float>(placement.box.x, placement.box.y));
    // The message and the close button are positioned from the box's location as read back after
    // SetLocation.
    const Vector2<float> box = GetLocation();
    AttachChild(arrow);
    m_arrow = arrow;
    if (screen)
        screen->AddObject(arrow);

    auto* font = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika12").Get();
    // Dark brown (45, 24, 1). It is also passed to the close button.
    const Brantle::ColorF colour(45.0f / 255.0f, 24.0f / 255.0f, 1.0f / 255.0f, 1.0f);
    m_textSprite =
        new MyTextSpriteObject(depth + PartDepth, box + TextOffset, m_text, font, colour, TextWrapWidth);
    AttachChild(m_textSprite);
    if (screen)
        screen->AddObject(m_textSprite);

    auto* images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("TutorialCloseButton").Get();
    // The close button starts at the box's top-left.
    auto* close = new Brantle::ButtonObject(Brantle::InternedName("CloseButton"), depth + CloseButtonDepth,
                                            box, images, 0.0f, nullptr, nullptr, colour);
    close->SetAlphaSensitivity(0);
    // With no current screen, the button is deleted at once rather than left unowned.
    if (screen)
        screen->AddObject(close);
    else
        delete close;
}
} // namespace Quillbeck
