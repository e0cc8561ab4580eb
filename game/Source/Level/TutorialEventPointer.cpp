#include "Level/TutorialEventPointer.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourcePtr.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Level/MyTextSpriteObject.h"

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
constexpr float PartDepth = 0.05f;
constexpr float CloseButtonDepth = 0.1f;
const Vector2<float> TextOffset(17.0f, 19.0f);
constexpr float TextWrapWidth = 165.0f;

// Where the box goes from the arrow's top-left, per corner.
const Vector2<float> BoxOffsets[4] = {{21, 20}, {-188, 19}, {21, -136}, {-190, -134}};
} // namespace

TutorialEventPointer::TutorialEventPointer(const Vector2<float>& point, int corner, const std::wstring& text)
    : AnimatedSpriteObject(1.0f, "TutorialPointerBGSpriteType"), ClickableObject<TutorialEventPointer>(false),
      m_point(point), m_corner(corner), m_text(text)
{
}

int TutorialEventPointer::ResolveCorner(const Vector2<float>& point, int corner)
{
    if (corner >= TopLeft && corner <= BottomRight)
        return corner;
    const bool top = point.y < 300.0f;
    const bool left = point.x < 400.0f;
    return top ? (left ? TopLeft : TopRight) : (left ? BottomLeft : BottomRight);
}

std::string TutorialEventPointer::ArrowAnimation(int corner)
{
    const bool top = corner == TopLeft || corner == TopRight;
    const bool left = corner == TopLeft || corner == BottomLeft;
    return std::string(top ? "top-" : "bottom-") + (left ? "left" : "right");
}

void TutorialEventPointer::Layout()
{
    Register();
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    const int corner = ResolveCorner(m_point, m_corner);
    const float depth = MyMovingObject::GetDepth();
    if (GetSpriteType())
        setAnimation("default");

    auto* arrow = new AnimatedSpriteObject(depth + PartDepth, "TutorialPointerArrowSpriteType");
    if (arrow->GetSpriteType())
        arrow->setAnimation(ArrowAnimation(corner));
    const float width = arrow->GetWidth();
    const float height = arrow->GetHeight();
    // The arrow's rectangle with the corner's point on the tip.
    const bool left = corner == TopLeft || corner == BottomLeft;
    const bool top = corner == TopLeft || corner == TopRight;
    const Vector2<float> arrowTopLeft(left ? m_point.x : m_point.x - width,
                                      top ? m_point.y : m_point.y - height);
    arrow->SetLocation(arrowTopLeft);
    SetLocation(arrowTopLeft + BoxOffsets[corner]);
    const Vector2<float> box = GetLocation();
    AttachChild(arrow);
    m_arrow = arrow;
    if (screen)
        screen->AddObject(arrow);

    auto* font = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika12").Get();
    const Brantle::ColorF colour(45.0f / 255.0f, 24.0f / 255.0f, 1.0f / 255.0f, 1.0f);
    m_textSprite =
        new MyTextSpriteObject(depth + PartDepth, box + TextOffset, m_text, font, colour, TextWrapWidth);
    AttachChild(m_textSprite);
    if (screen)
        screen->AddObject(m_textSprite);

    auto* images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("TutorialCloseButton").Get();
    auto* close = new Brantle::ButtonObject(Brantle::InternedName("CloseButton"), depth + CloseButtonDepth,
                                            box, images, 0.0f, nullptr, nullptr, colour);
    close->SetAlphaSensitivity(0);
    if (screen)
        screen->AddObject(close);
    else
        delete close;
}
} // namespace Quillbeck
