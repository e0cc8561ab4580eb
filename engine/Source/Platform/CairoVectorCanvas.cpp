/*
 * Draws vector shapes into an in-memory ARGB32 image with cairo. A caller sets a transform, builds
 * a path with MoveTo, LineTo, QuadTo and ClosePath, then paints it with a colour, gradient,
 * picture or stroke; each paint keeps the path, so several share it until NewPath. Pictures are
 * uploaded once by AddPicture and named by index afterwards. Impl owns every cairo object and the
 * collapsed flag, which SetTransform sets and the fills and Stroke check.
 */
#include "Platform/CairoVectorCanvas.h"

#include "Base/EngineError.h"
#include "Platform/ImageLimits.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brantle::Platform
{
namespace
{
cairo_matrix_t ToCairo(const Graphics::VectorTransform& t)
{
    cairo_matrix_t m;
    // cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so the fields are passed in that order.
    cairo_matrix_init(&m, t.xx, t.yx, t.xy, t.yy, t.x0, t.y0);
    return m;
}

bool IsUsable(const cairo_matrix_t& m)
{
    const double det = m.xx * m.yy - m.xy * m.yx;
    // A near-zero determinant means the matrix flattens space and cannot be inverted: scaling x by
    // 0 gives 0 and is refused, as is any infinite or NaN part.
    return std::isfinite(det) && std::fabs(det) > 1e-12 && std::isfinite(m.x0) && std::isfinite(m.y0);
}

double Channel(std::uint32_t argb, int shift)
{
    // One byte of the packed colour scaled to 0..1: 0x80 gives 128/255, about 0.502.
    return ((argb >> shift) & 0xFF) / 255.0;
}

void SetColor(cairo_t* cr, std::uint32_t argb)
{
    cairo_set_source_rgba(cr, Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), Channel(argb, 24));
}

cairo_extend_t ToCairo(Graphics::VectorExtend extend)
{
    switch (extend)
    {
    case Graphics::VectorExtend::Reflect:
        return CAIRO_EXTEND_REFLECT;
    case Graphics::VectorExtend::Repeat:
        return CAIRO_EXTEND_REPEAT;
    default:
        return CAIRO_EXTEND_PAD;
    }
}
} // namespace

struct CairoVectorCanvas::Impl
{
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    std::vector<cairo_surface_t*> pictures;
    bool collapsed = false; // the transform is flat

    ~Impl()
    {
        // Pictures go first, then the context, then the surface it draws on.
        for (cairo_surface_t* picture : pictures)
            cairo_surface_destroy(picture);
        if (cr)
            cairo_destroy(cr);
        if (surface)
            cairo_surface_destroy(surface);
    }

    // Fills the current path with pattern (which it releases), keeping the path.
    void FillWith(cairo_pattern_t* pattern, const Graphics::VectorTransform& patternToPath, double alpha)
    {
        // cairo's pattern matrix maps user space to pattern space, the reverse of patternToPath,
        // so the matrix is inverted before use.
        cairo_matrix_t m = ToCairo(patternToPath);
        if (!collapsed && cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS && IsUsable(m) &&
            cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS)
        {
            cairo_pattern_set_matrix(pattern, &m);
            cairo_save(cr);
            cairo_set_source(cr, pattern);
            // Below full opacity the path is clipped and painted with alpha, since a fill takes no
            // alpha; restore drops the clip and source afterwards, and a negative alpha paints
            // nothing.
            if (alpha >= 1.0)
                cairo_fill_preserve(cr);
            else
            {
                cairo_clip_preserve(cr);
                cairo_paint_with_alpha(cr, std::max(alpha, 0.0));
            }
            cairo_restore(cr);
        }
        // The pattern is released whether or not anything was drawn, so callers never destroy it.
        cairo_pattern_destroy(pattern);
    }
};

CairoVectorCanvas::CairoVectorCanvas(int width, int height)
    : m_impl(std::make_unique<Impl>()), m_width(width), m_height(height)
{
    // The size is checked before any allocation; a throw here still frees Impl through m_impl.
    if (!Graphics::IsImageSizeAllowed(width, height))
        throw engine_error(__FILE__, __LINE__,
                           "CairoVectorCanvas: the frame size is outside the image limits");
    m_impl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_impl->cr = cairo_create(m_impl->surface);
    if (cairo_status(m_impl->cr) != CAIRO_STATUS_SUCCESS)
        throw engine_error(__FILE__, __LINE__, "CairoVectorCanvas: cairo could not make the frame");
    cairo_set_fill_rule(m_impl->cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(m_impl->cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_impl->cr, CAIRO_LINE_JOIN_ROUND);
    Clear(0);
}

CairoVectorCanvas::~CairoVectorCanvas() = default;

void CairoVectorCanvas::Clear(std::uint32_t rgb)
{
    cairo_t* cr = m_impl->cr;
    cairo_save(cr);
    // The identity matrix and reset clip make the paint cover the whole frame whatever the
    // transform; SOURCE replaces pixels instead of blending, and alpha is forced opaque.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, 0xFF000000u | rgb);
    cairo_paint(cr);
    cairo_restore(cr);
    // The path is not part of the saved state, so it is discarded explicitly after the restore.
    cairo_new_path(cr);
}

int CairoVectorCanvas::AddPicture(const std::uint32_t* pixels, int width, int height)
{
    if (!pixels || !Graphics::IsImageSizeAllowed(width, height))
        return -1;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(picture);
        return -1;
    }
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    // Rows are copied one by one because cairo's stride may be wider than width * 4; flushing
    // before and marking dirty after keep cairo's view of the data current.
    for (int y = 0; y < height; ++y)
        std::memcpy(data + static_cast<std::size_t>(y) * stride, pixels + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width) * 4);
    cairo_surface_mark_dirty(picture);
    m_impl->pictures.push_back(picture);
    // The index is the picture's place in pictures, which only grows; -1 answers a null, oversized
    // or failed picture.
    return static_cast<int>(m_impl->pictures.size() - 1);
}

void CairoVectorCanvas::SetTransform(const Graphics::VectorTransform& transform)
{
    const cairo_matrix_t m = ToCairo(transform);
    // cairo refuses a flat matrix; an object squeezed flat draws nothing.
    m_impl->collapsed = !IsUsable(m);
    // When collapsed, the old cairo matrix stays in place, and the fills and Stroke skip drawing.
    if (!m_impl->collapsed)
        cairo_set_matrix(m_impl->cr, &m);
}

void CairoVectorCanvas::NewPath()
{
    cairo_new_path(m_impl->cr);
}

void CairoVectorCanvas::MoveTo(double x, double y)
{
    cairo_move_to(m_impl->cr, x, y);
}

void CairoVectorCanvas::LineTo(double x, double y)
{
    cairo_line_to(m_impl->cr, x, y);
}

void CairoVectorCanvas::QuadTo(double cx, double cy, double x, double y)
{
    double x0 = 0, y0 = 0;
    // The start is cairo's current point, and the cubic's controls lie two thirds of the way to
    // the quadratic's: from (0, 0) with control (3, 0) to (3, 3) they are (2, 0) and (3, 1).
    cairo_get_current_point(m_impl->cr, &x0, &y0);
    // The quadratic as the cubic cairo draws.
    cairo_curve_to(m_impl->cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}

void CairoVectorCanvas::ClosePath()
{
    cairo_close_path(m_impl->cr);
}

void CairoVectorCanvas::FillColor(std::uint32_t argb)
{
    if (m_impl->collapsed)
        return;
    SetColor(m_impl->cr, argb);
    // fill_preserve keeps the path so a stroke or another fill can follow.
    cairo_fill_preserve(m_impl->cr);
}

namespace
{
void AddStops(cairo_pattern_t* pattern, const std::vector<Graphics::VectorGradientStop>& stops)
{
    for (const Graphics::VectorGradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.offset, 0.0, 1.0), Channel(stop.color, 16),
                                          Channel(stop.color, 8), Channel(stop.color, 0),
                                          Channel(stop.color, 24));
}
} // namespace

void CairoVectorCanvas::FillLinearGradient(const std::vector<Graphics::VectorGradientStop>& stops, double x0,
                                           double y0, double x1, double y1,
                                           const Graphics::VectorTransform& gradientToPath,
                                           Graphics::VectorExtend extend)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    cairo_pattern_set_extend(pattern, ToCairo(extend));
    m_impl->FillWith(pattern, gradientToPath, 1.0);
}

void CairoVectorCanvas::FillRadialGradient(const std::vector<Graphics::VectorGradientStop>& stops,
                                           double radius, double focal,
                                           const Graphics::VectorTransform& gradientToPath,
                                           Graphics::VectorExtend extend)
{
    // The gradient is built at the origin: the outer circle has the given radius and the focal
    // point sits on the x axis at focal * radius, so radius 10 with focal 0.5 puts it at (5, 0);
    // gradientToPath then places it.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(focal * radius, 0.0, 0.0, 0.0, 0.0, radius);
    AddStops(pattern, stops);
    cairo_pattern_set_extend(pattern, ToCairo(extend));
    m_impl->FillWith(pattern, gradientToPath, 1.0);
}

void CairoVectorCanvas::FillPicture(int picture, const Graphics::VectorTransform& pictureToPath, bool repeat,
                                    bool smooth, double alpha)
{
    // An index AddPicture never returned, -1 included, draws nothing.
    if (picture < 0 || static_cast<std::size_t>(picture) >= m_impl->pictures.size())
        return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(m_impl->pictures[picture]);
    cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    m_impl->FillWith(pattern, pictureToPath, alpha);
}

void CairoVectorCanvas::Stroke(double width, std::uint32_t argb)
{
    if (m_impl->collapsed)
        return;
    cairo_t* cr = m_impl->cr;
    // Never thinner than one pixel on the screen.
    double dx = 1.0, dy = 0.0;
    // One device pixel is turned into user units under the current matrix: with the transform
    // scaling by 0.5 it is 2 units, so a width of 1 is drawn as 2.
    cairo_device_to_user_distance(cr, &dx, &dy);
    const double pixel = std::hypot(dx, dy);
    cairo_set_line_width(cr, std::max(width, std::isfinite(pixel) ? pixel : width));
    SetColor(cr, argb);
    cairo_stroke_preserve(cr);
}

void CairoVectorCanvas::PaintMask(const std::uint8_t* coverage, int width, int height, int x, int y,
                                  std::uint32_t argb, int clipX, int clipY, int clipWidth, int clipHeight)
{
    if (!coverage || width <= 0 || height <= 0 || clipWidth <= 0 || clipHeight <= 0)
        return;
    // Coverage rows are packed one byte per pixel, while cairo's A8 stride may be wider, so they
    // are copied row by row.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    std::vector<unsigned char> rows(static_cast<std::size_t>(stride) * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(rows.data() + static_cast<std::size_t>(row) * stride,
                    coverage + static_cast<std::size_t>(row) * width, static_cast<std::size_t>(width));
    cairo_surface_t* mask =
        cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_t* cr = m_impl->cr;
    cairo_save(cr);
    // With the identity matrix, x, y and the clip rectangle are in frame pixels; the current path
    // is discarded to make room for the clip rectangle.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, clipX, clipY, clipWidth, clipHeight);
    cairo_clip(cr);
    SetColor(cr, argb);
    cairo_mask_surface(cr, mask, x, y);
    cairo_restore(cr);
    // The mask is destroyed before rows, whose memory it borrows, goes out of scope.
    cairo_surface_destroy(mask);
}

void CairoVectorCanvas::CopyPixels(std::uint32_t* out) const
{
    cairo_surface_flush(m_impl->surface);
    const unsigned char* data = cairo_image_surface_get_data(m_impl->surface);
    const int stride = cairo_image_surface_get_stride(m_impl->surface);
    // out must hold m_width * m_height pixels; the stride padding is dropped row by row.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(out + static_cast<std::size_t>(y) * m_width, data + static_cast<std::size_t>(y) * stride,
                    static_cast<std::size_t>(m_width) * 4);
}

std::unique_ptr<Graphics::IVectorCanvas> CreateVectorCanvas(int width, int height)
{
    return std::make_unique<CairoVectorCanvas>(width, height);
}
} // namespace Brantle::Platform
