// The small value records of a movie: the affine matrix (coordinates in
// twips, 1/20 pixel), the colour transform and colours (0xAARRGGBB, alpha not
// premultiplied).
#pragma once

#include <algorithm>
#include <cstdint>

namespace Quillbeck
{
// x' = a x + c y + tx, y' = b x + d y + ty.
struct SwfMatrix
{
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    // This matrix after inner: (this * inner)(p) = this(inner(p)).
    SwfMatrix operator*(const SwfMatrix& inner) const
    {
        SwfMatrix m;
        m.a = a * inner.a + c * inner.b;
        m.b = b * inner.a + d * inner.b;
        m.c = a * inner.c + c * inner.d;
        m.d = b * inner.c + d * inner.d;
        m.tx = a * inner.tx + c * inner.ty + tx;
        m.ty = b * inner.tx + d * inner.ty + ty;
        return m;
    }
};

// Each channel becomes channel * mult + add, clamped to 0..255; mult is 1.0
// for unchanged.
struct SwfColorTransform
{
    double mult[4] = {1.0, 1.0, 1.0, 1.0}; // red, green, blue, alpha
    double add[4] = {0.0, 0.0, 0.0, 0.0};

    // inner applied first, then this.
    SwfColorTransform operator*(const SwfColorTransform& inner) const
    {
        SwfColorTransform t;
        for (int i = 0; i < 4; ++i)
        {
            t.mult[i] = inner.mult[i] * mult[i];
            t.add[i] = inner.add[i] * mult[i] + add[i];
        }
        return t;
    }

    std::uint32_t Apply(std::uint32_t argb) const
    {
        const int shifts[4] = {16, 8, 0, 24};
        std::uint32_t out = 0;
        for (int i = 0; i < 4; ++i)
        {
            const double value = ((argb >> shifts[i]) & 0xFF) * mult[i] + add[i];
            out |= static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0) + 0.5) << shifts[i];
        }
        return out;
    }
};
} // namespace Quillbeck
