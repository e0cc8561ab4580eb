/*
 * Walks a timeline's display list recursively, composing each instance's matrix and colour
 * transform onto its holder's, starting from m_stage. It then issues canvas calls for shapes,
 * nested sprites and edit texts. Each shape layer becomes one path that is filled with a colour, a
 * gradient or a cached canvas picture, or else stroked. m_segments counts edges across the whole
 * frame and is reset by Render.
 */
#include "Foundation/SwfRenderer.h"

#include "Foundation/SwfMovie.h"
#include "Foundation/SwfShape.h"
#include "Foundation/SwfTextPainter.h"
#include "Foundation/SwfTimeline.h"

#include "Base/TextConversion.h"
#include "Platform/IVectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
namespace
{
constexpr double TwipsPerPixel = 20.0;
constexpr double GradientHalf = 16384.0; // gradient space runs -16384..16384 twips

Brantle::Graphics::VectorTransform ToTransform(const SwfMatrix& m)
{
    Brantle::Graphics::VectorTransform t;
    t.xx = m.a;
    t.yx = m.b;
    t.xy = m.c;
    t.yy = m.d;
    t.x0 = m.tx;
    t.y0 = m.ty;
    return t;
}

Brantle::Graphics::VectorExtend ToExtend(int spread)
{
    return spread == 1   ? Brantle::Graphics::VectorExtend::Reflect
           : spread == 2 ? Brantle::Graphics::VectorExtend::Repeat
                         : Brantle::Graphics::VectorExtend::Pad;
}

void AddPath(Brantle::Graphics::IVectorCanvas& canvas, const std::vector<SwfShape::Contour>& contours,
             bool close)
{
    // Starts a fresh path so earlier layers' outlines are not drawn again; each contour becomes a
    // subpath, closed for fills and left open for strokes.
    canvas.NewPath();
    for (const SwfShape::Contour& contour : contours)
    {
        canvas.MoveTo(contour.x, contour.y);
        for (const SwfShape::Segment& s : contour.segments)
        {
            if (s.curved)
                canvas.QuadTo(s.cx, s.cy, s.x, s.y);
            else
                canvas.LineTo(s.x, s.y);
        }
        if (close)
            canvas.ClosePath();
    }
}
} // namespace

SwfRenderer::SwfRenderer(const SwfMovie& movie, Brantle::Graphics::IVectorCanvas& canvas,
                         SwfTextPainter& painter, const std::wstring& rootText)
    : m_movie(movie), m_canvas(canvas), m_painter(painter), m_rootText(rootText),
      m_pictures(movie.GetBitmapCount(), -2)
{
    // Fits the frame inside the canvas and keeps its aspect ratio: an 11000x8000-twip frame
    // (550x400 px) on a 1100x600 canvas scales by min(2, 1.5) = 1.5, so m_stage.a = 0.075 and tx =
    // (1100 - 825) / 2 = 137.5 when xMin is 0.
    const double width = (movie.GetFrameXMax() - movie.GetFrameXMin()) / TwipsPerPixel;
    const double height = (movie.GetFrameYMax() - movie.GetFrameYMin()) / TwipsPerPixel;
    double scale = 1.0;
    if (width > 0 && height > 0)
        scale = std::min(canvas.GetWidth() / width, canvas.GetHeight() / height);
    m_stage.a = m_stage.d = scale / TwipsPerPixel;
    m_stage.tx = (canvas.GetWidth() - (width > 0 ? width : 0) * scale) / 2 - movie.GetFrameXMin() * m_stage.a;
    m_stage.ty =
        (canvas.GetHeight() - (height > 0 ? height : 0) * scale) / 2 - movie.GetFrameYMin() * m_stage.d;
}

bool SwfRenderer::IsRootVariable(const std::string& variable)
{
    // rfind starting at position 0 can only match at the start, so these are prefix tests for
    // "_root." and "/:".
    return variable == "_root" || variable.rfind("_root.", 0) == 0 || variable.rfind("/:", 0) == 0;
}

void SwfRenderer::Render(const SwfTimeline& main)
{
    // The segment limit applies per frame, so the count restarts here.
    m_segments = 0;
    m_canvas.Clear(m_movie.GetBackgroundColor());
    DrawList(main, m_stage, SwfColorTransform());
}

void SwfRenderer::DrawList(const SwfTimeline& timeline, const SwfMatrix& matrix,
                           const SwfColorTransform& color)
{
    for (const auto& [depth, instance] : timeline.GetDisplayList())
    {
        // The holder's transform is on the left, so the instance's own matrix applies first, then
        // its holders' matrices and finally the stage's.
        const SwfMatrix m = matrix * instance.matrix;
        const SwfColorTransform c = color * instance.colorTransform;
        switch (instance.kind)
        {
        case SwfMovie::CharacterKind::Shape:
            DrawShape(m_movie.GetShape(instance.index), m, c);
            break;
        case SwfMovie::CharacterKind::Sprite:
            // A sprite instance without a timeline draws nothing; other kinds, bitmaps included,
            // are not drawn on their own.
            if (instance.sprite)
                DrawList(*instance.sprite, m, c);
            break;
        case SwfMovie::CharacterKind::EditText:
            DrawEditText(instance.index, m, c);
            break;
        default:
            break;
        }
    }
}

int SwfRenderer::Picture(std::size_t bitmapId)
{
    const SwfMovie::Character* character = m_movie.FindCharacter(static_cast<std::uint16_t>(bitmapId));
    if (!character || character->kind != SwfMovie::CharacterKind::Bitmap)
        return -1;
    int& picture = m_pictures[character->index];
    // Pictures are made on first use and kept for later frames; whatever AddPicture returns is
    // cached, so it is asked only once per bitmap.
    if (picture == -2)
    {
        const SwfMovie::Bitmap& bitmap = m_movie.GetBitmap(character->index);
        picture = m_canvas.AddPicture(bitmap.pixels.data(), bitmap.width, bitmap.height);
    }
    return picture;
}

void SwfRenderer::DrawShape(const SwfShape& shape, const SwfMatrix& matrix, const SwfColorTransform& color)
{
    // One transform is set per shape, so every path below is given in the shape's own twips.
    m_canvas.SetTransform(ToTransform(matrix));
    for (const SwfShape::Layer& layer : shape.GetLayers())
    {
        // Counts a layer's edges before drawing it. Once the frame total passes the limit, this
        // layer and the rest of the shape are skipped. Any later shape in the frame stops at its
        // first layer, because the count never drops.
        for (const SwfShape::Contour& contour : layer.contours)
            m_segments += contour.segments.size();
        if (m_segments > MaxSegmentsPerFrame)
            break;
        if (layer.isLine)
        {
            const SwfShape::LineStyle& style = shape.GetLines()[layer.style];
            AddPath(m_canvas, layer.contours, false);
            m_canvas.Stroke(style.width, color.Apply(style.color));
            continue;
        }
        const SwfShape::FillStyle& style = shape.GetFills()[layer.style];
        AddPath(m_canvas, layer.contours, true);
        switch (style.type)
        {
        case SwfShape::FillType::Solid:
            m_canvas.FillColor(color.Apply(style.color));
            break;
        case SwfShape::FillType::LinearGradient:
        case SwfShape::FillType::RadialGradient:
        {
            std::vector<Brantle::Graphics::VectorGradientStop> stops;
            for (const SwfShape::GradientStop& stop : style.stops)
                stops.push_back({stop.ratio, color.Apply(stop.color)});
            if (style.type == SwfShape::FillType::LinearGradient)
                m_canvas.FillLinearGradient(stops, -GradientHalf, 0.0, GradientHalf, 0.0,
                                            ToTransform(style.matrix), ToExtend(style.spread));
            else
                m_canvas.FillRadialGradient(stops, GradientHalf, style.focal, ToTransform(style.matrix),
                                            ToExtend(style.spread));
            break;
        }
        case SwfShape::FillType::Bitmap:
        {
            const int picture = Picture(style.bitmapId);
            // Only the alpha part of the colour transform reaches bitmaps: mult 0.5 with add 0
            // gives 0.5, and add -255 with mult 1 gives 0, which skips the fill.
            const double alpha = std::clamp(color.mult[3] + color.add[3] / 255.0, 0.0, 1.0);
            if (picture >= 0 && alpha > 0.0)
                m_canvas.FillPicture(picture, ToTransform(style.matrix), style.repeat, style.smooth, alpha);
            break;
        }
        }
    }
    m_canvas.NewPath();
}

void SwfRenderer::DrawEditText(std::size_t index, const SwfMatrix& matrix, const SwfColorTransform& color)
{
    const SwfMovie::EditText& field = m_movie.GetEditText(index);
    // Fields bound to a root variable show m_rootText, and others show their initial text
    // converted from UTF-8; empty text draws nothing.
    const std::wstring text =
        IsRootVariable(field.variable) ? m_rootText : Brantle::FromUtf8(field.initialText);
    if (text.empty())
        return;
    // The field's box on the canvas; text is drawn upright at the vertical scale.
    double xs[4], ys[4];
    const double cx[4] = {field.xMin, field.xMax, field.xMin, field.xMax};
    const double cy[4] = {field.yMin, field.yMin, field.yMax, field.yMax};
    for (int i = 0; i < 4; ++i)
    {
        xs[i] = matrix.a * cx[i] + matrix.c * cy[i] + matrix.tx;
        ys[i] = matrix.b * cx[i] + matrix.d * cy[i] + matrix.ty;
    }
    const double left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
    const double top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    const double limit = 1e6;
    // Written as positive tests so that a NaN coordinate also fails and the field is skipped;
    // boxes reaching a million pixels are skipped before being cast to int.
    if (!(left > -limit && right < limit && top > -limit && bottom < limit))
        return;
    // These are the lengths of the transformed unit axes: scaleX scales the margins and scaleY the
    // font height. A plain scale by 2 gives 2 for both.
    const double scaleX = std::hypot(matrix.a, matrix.b);
    const double scaleY = std::hypot(matrix.c, matrix.d);
    const int x = static_cast<int>(std::floor(left + field.leftMargin * scaleX));
    const int width = static_cast<int>(std::ceil(right - field.rightMargin * scaleX)) - x;
    m_painter.Paint(m_canvas, text, field.fontHeight * scaleY, color.Apply(field.color), field.align, x,
                    static_cast<int>(std::floor(top)), width, static_cast<int>(std::ceil(bottom - top)));
}
} // namespace Quillbeck
