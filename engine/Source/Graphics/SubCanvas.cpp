/*
 * Translates each drawing call on the sub canvas into the parent's coordinates and forwards it
 * through the drawing helpers. Positions are shifted by the area's origin, rectangles go through
 * Move, and the parameters go through Forward, which limits and shifts the clip rectangle and
 * resets alignment. Circle and ellipse calls forward the same way.
 */
#include "Graphics/SubCanvas.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"

namespace Brantle::Graphics
{
// The local bounds start at the origin, so a caller's clip rectangle is taken in local
// coordinates.
cSubCanvas::cSubCanvas(ICanvas* parent, const Rect<int>& area)
    : m_parent(parent), m_area(area), m_bounds(0, 0, area.width, area.height)
{
}

InternedName* cSubCanvas::GetTypeId(InternedName* out)
{
    *out = TypeId();
    return out;
}

const Rect<int>* cSubCanvas::GetBounds()
{
    return &m_bounds;
}

bool cSubCanvas::QueryInterface(InternedName name, void** out)
{
    // Only three interfaces are answered; a request for IEllipseDrawingCanvas falls through to
    // false.
    if (name == ICanvas::Name())
        return AnswerCanvasQuery<ICanvas>(this, out);
    if (name == IQuadDrawingCanvas::Name())
        return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
    if (name == ILineDrawingCanvas::Name())
        return AnswerCanvasQuery<ILineDrawingCanvas>(this, out);
    return false;
}

DrawParams cSubCanvas::Forward(const DrawParams& params) const
{
    DrawParams forwarded = params;
    // The clip is limited in local coordinates first, then shifted. With area (100, 50, 200, 100)
    // and clip (150, 80, 100, 100), the intersection is (150, 80, 50, 20) and the parent receives
    // (250, 130, 50, 20).
    forwarded.clipRect = params.clipRect.Intersection(m_bounds);
    forwarded.clipRect.x += m_area.x;
    forwarded.clipRect.y += m_area.y;
    // The calling helper has already aligned the position; keeping the alignment would make the
    // parent's helper shift it again.
    forwarded.halign = AlignNear;
    forwarded.valign = AlignNear;
    return forwarded;
}

template <typename T> Rect<T> cSubCanvas::Move(const Rect<T>& rect) const
{
    // Only the origin moves; the size is kept.
    return Rect<T>(rect.x + static_cast<T>(m_area.x), rect.y + static_cast<T>(m_area.y), rect.width,
                   rect.height);
}

int cSubCanvas::DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params)
{
    const float ox = static_cast<float>(m_area.x);
    const float oy = static_cast<float>(m_area.y);
    // Both ends are shifted by the area origin; the helper then works against the parent with the
    // forwarded clip.
    return Graphics::DrawLine(ox + x1, oy + y1, ox + x2, oy + y2, Forward(params), m_parent);
}

int cSubCanvas::DrawFilledRect(const Rect<float>& rect, const DrawParams& params)
{
    return Graphics::DrawFilledRect(Move(rect), Forward(params), m_parent);
}

int cSubCanvas::DrawFilledRect(const Rect<int>& rect, const DrawParams& params)
{
    return Graphics::DrawFilledRect(Move(rect), Forward(params), m_parent);
}

int cSubCanvas::DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params)
{
    // Palettized images go through their own helper rather than Graphics::DrawImage.
    return DrawPalettizedImage(image, static_cast<float>(m_area.x) + x, static_cast<float>(m_area.y) + y,
                               Forward(params), m_parent);
}

int cSubCanvas::DrawImage(Image* image, float x, float y, const DrawParams& params)
{
    return Graphics::DrawImage(image, static_cast<float>(m_area.x) + x, static_cast<float>(m_area.y) + y,
                               Forward(params), m_parent);
}

int cSubCanvas::DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params)
{
    return DrawStretchedPalettizedImage(image, Move(dest), Forward(params), m_parent);
}

int cSubCanvas::DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params)
{
    return Graphics::DrawStretchedImage(image, Move(dest), Forward(params), m_parent);
}

int cSubCanvas::DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params)
{
    // (x, y) is the image's centre already: centred alignment keeps the helper
    // from moving it again.
    DrawParams forwarded = Forward(params);
    forwarded.halign = AlignCentre;
    forwarded.valign = AlignCentre;
    return Graphics::DrawRotatedImage(image, static_cast<float>(m_area.x) + x,
                                      static_cast<float>(m_area.y) + y, angle, forwarded, m_parent);
}

int cSubCanvas::DrawImageStrip(Image*, int, const Vector2<float>*, const DrawParams&)
{
    // -2 marks the operation as unsupported, the same code the helpers use.
    return -2;
}

int cSubCanvas::DrawLineCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return Graphics::DrawLineCircle(static_cast<float>(m_area.x) + cx, static_cast<float>(m_area.y) + cy,
                                    radius, Forward(params), m_parent);
}

int cSubCanvas::DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return Graphics::DrawFilledCircle(static_cast<float>(m_area.x) + cx, static_cast<float>(m_area.y) + cy,
                                      radius, Forward(params), m_parent);
}

int cSubCanvas::DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return Graphics::DrawLineEllipse(Move(bounds), Forward(params), m_parent);
}

int cSubCanvas::DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return Graphics::DrawFilledEllipse(Move(bounds), Forward(params), m_parent);
}

ICanvas* CreateSubCanvas(ICanvas* parent, const Rect<int>& area)
{
    // The parent and area are stored as given; the area is not checked against the parent's
    // bounds.
    return new cSubCanvas(parent, area);
}

void DeleteSubCanvas(ICanvas* canvas)
{
    // dynamic_cast yields null for any other canvas type, and deleting null does nothing.
    delete dynamic_cast<cSubCanvas*>(canvas);
}
} // namespace Brantle::Graphics
