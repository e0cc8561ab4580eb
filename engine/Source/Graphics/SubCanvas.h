// A window onto a rectangle of another canvas: drawing at (x, y) here lands at
// (area.x + x, area.y + y) of the parent, clipped to the area. Every call goes
// on to the parent through the drawing helpers with a copy of the parameters
// whose clip rectangle is the caller's limited to this canvas and moved into
// the parent, and whose alignment is cleared (the helper that called this
// canvas has applied it already); the helpers' results come back unchanged.
//
// Offers ICanvas, IQuadDrawingCanvas and ILineDrawingCanvas. It implements the
// ellipse operations too (they forward like the rest) but does not offer
// IEllipseDrawingCanvas, so the helpers answer -2 for circles and ellipses on
// it. DrawImageStrip is unsupported (-2).
//
// Nothing is drawn outside the area as far as the parent honours clip
// rectangles for the operation. The sub canvas does not own its parent, which
// must outlive it. Nothing throws.
#pragma once

#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/ILineDrawingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"

namespace Brantle::Graphics
{
class cSubCanvas : public IQuadDrawingCanvas, public ILineDrawingCanvas, public IEllipseDrawingCanvas
{
public:
    // area: the part of the parent shown, in the parent's coordinates.
    cSubCanvas(ICanvas* parent, const Rect<int>& area);
    ~cSubCanvas() override = default;
    cSubCanvas(const cSubCanvas&) = delete;
    cSubCanvas& operator=(const cSubCanvas&) = delete;

    static const InternedName& TypeId()
    {
        static const InternedName name("SubCanvas");
        return name;
    }

    ICanvas* GetParent() const { return m_parent; }
    const Rect<int>& GetArea() const { return m_area; }

    // ICanvas
    InternedName* GetTypeId(InternedName* out) override;
    const Rect<int>* GetBounds() override; // (0, 0, area width, area height)
    bool QueryInterface(InternedName name, void** out) override;

    // ILineDrawingCanvas
    int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params) override;

    // IQuadDrawingCanvas
    int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) override;
    int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) override;
    int DrawImage(Image* image, float x, float y, const DrawParams& params) override;
    int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) override;
    int DrawImageStrip(Image* image, int count, const Vector2<float>* points,
                       const DrawParams& params) override;

    // IEllipseDrawingCanvas (reachable only through a cSubCanvas pointer)
    int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) override;
    int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) override;

private:
    DrawParams Forward(const DrawParams& params) const;
    template <typename T> Rect<T> Move(const Rect<T>& rect) const;

    ICanvas* m_parent;
    Rect<int> m_area;
    Rect<int> m_bounds;
};

// A new sub canvas (see cSubCanvas); delete it with DeleteSubCanvas or DestroyCanvas.
ICanvas* CreateSubCanvas(ICanvas* parent, const Rect<int>& area);
// Deletes canvas when it is a sub canvas; anything else is left alone.
void DeleteSubCanvas(ICanvas* canvas);
} // namespace Brantle::Graphics
