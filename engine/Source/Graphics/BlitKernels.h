// The blend arithmetic of the blit modes, once as plain per-pixel code and once
// as vector code written against a small register interface (Sse2Ops,
// Avx2Ops), so that every instruction set runs the same steps. Included only by
// the BlitRows sources; each compiles it for its own instruction set.
//
// The plain form (PlainPixel) defines every mode; the vector form must give
// identical pixels. Divisions truncate toward zero, so the vector code divides
// the magnitude of a difference and puts the sign back afterwards:
//   n / 255   == (n * 0x8081) >> 23               for 0 <= n < 65536
//   n / 65535 == (n + 1 + (n >> 16)) >> 16        for 0 <= n <= 255 * 64770
#pragma once

#include "Graphics/BlitRows.h"

#include <cstring>

namespace Brantle::Graphics::BlitRows::Kernels
{
namespace
{
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

// Which source pixels are drawn: all, those with alpha (keyed), or all blended
// by their own alpha.
enum class Coverage
{
    All,
    Keyed,
    Blend
};

inline int Lerp255(int d, int x, int a)
{
    return d + a * (x - d) / 255;
}

inline int Lerp65535(int d, int x, int w)
{
    return d + w * (x - d) / 65535;
}

inline int Red(std::uint32_t p)
{
    return (p >> 16) & 0xFF;
}
inline int Green(std::uint32_t p)
{
    return (p >> 8) & 0xFF;
}
inline int Blue(std::uint32_t p)
{
    return p & 0xFF;
}

inline std::uint32_t Pack(int red, int green, int blue)
{
    return OpaqueAlpha | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue);
}

// The tinted colour: each channel tint * s / 255 (alpha 0).
inline std::uint32_t TintPixel(std::uint32_t s, const RowParams& p)
{
    return static_cast<std::uint32_t>(p.tintRed * Red(s) / 255) << 16 |
           static_cast<std::uint32_t>(p.tintGreen * Green(s) / 255) << 8 |
           static_cast<std::uint32_t>(p.tintBlue * Blue(s) / 255);
}

inline std::uint32_t LerpPixel255(std::uint32_t d, std::uint32_t x, int a)
{
    return Pack(Lerp255(Red(d), Red(x), a), Lerp255(Green(d), Green(x), a), Lerp255(Blue(d), Blue(x), a));
}

inline std::uint32_t LerpPixel65535(std::uint32_t d, std::uint32_t x, int w)
{
    return Pack(Lerp65535(Red(d), Red(x), w), Lerp65535(Green(d), Green(x), w),
                Lerp65535(Blue(d), Blue(x), w));
}

// One pixel of a mode, A the source alpha, x the source or its tinted colour t.
// Opaque loops:
//   keyed: s (t opaque) where A != 0
//   blend, untinted: skip A < 0x10, s as it is for A >= 0xF0, else d + A(s - d)/255 opaque
//   blend, tinted: where A != 0, d + A(t - d)/255 opaque (A = 255 gives t)
//   all, tinted: t opaque
// Faded loops (global alpha g): all and keyed d + (x - d)g/255, blend
// d + gA(x - d)/65535, each opaque; keyed and blend only where A != 0.
template <Coverage C, bool Tinted, bool Faded>
inline std::uint32_t PlainPixel(std::uint32_t s, std::uint32_t d, const RowParams& p)
{
    const int a = static_cast<int>(s >> 24);
    if constexpr (C != Coverage::All)
    {
        if (a == 0)
            return d;
    }
    if constexpr (C == Coverage::Blend && !Tinted && !Faded)
    {
        if (a < 0x10)
            return d;
        if (a >= 0xF0)
            return s;
        return LerpPixel255(d, s, a);
    }
    const std::uint32_t x = Tinted ? TintPixel(s, p) : s;
    if constexpr (Faded)
    {
        if constexpr (C == Coverage::Blend)
            return LerpPixel65535(d, x, p.fade * a);
        else
            return LerpPixel255(d, x, p.fade);
    }
    else if constexpr (C == Coverage::Blend)
        return LerpPixel255(d, x, a);
    else
        return Tinted ? (OpaqueAlpha | x) : s;
}

inline void CopyRow(const std::uint32_t* source, std::uint32_t* destination, int count, const RowParams&)
{
    std::memcpy(destination, source, sizeof(std::uint32_t) * static_cast<std::size_t>(count));
}

template <Coverage C, bool Tinted, bool Faded>
void PlainRow(const std::uint32_t* source, std::uint32_t* destination, int count, const RowParams& params)
{
    for (int i = 0; i < count; ++i)
        destination[i] = PlainPixel<C, Tinted, Faded>(source[i], destination[i], params);
}

// Vector code. Ops supplies the register type R (Ops::Pixels pixels), loads and
// stores, and the integer operations named after their SSE2 forms; channels
// are unpacked into 16-bit lanes.
template <typename Ops> struct Vector
{
    using R = typename Ops::R;

    struct Constants
    {
        R tint; // blue, green, red, 0 per pixel
        R fade; // g in every lane
        explicit Constants(const RowParams& p)
            : tint(Ops::TintLanes(p.tintBlue, p.tintGreen, p.tintRed)), fade(Ops::Set16(p.fade))
        {
        }
    };

    static R Select(R mask, R ifSet, R ifClear)
    {
        return Ops::Or(Ops::And(mask, ifSet), Ops::AndNot(mask, ifClear));
    }

    static R Div255(R n) { return Ops::template Srli16<7>(Ops::MulHiU16(n, Ops::Set16(0x8081))); }

    // Negative-or-magnitude: the lanes where x < d, and |x - d|.
    static R Magnitude(R d, R x, R& negative)
    {
        negative = Ops::CmpGt16(d, x);
        return Ops::Sub16(Ops::Xor(Ops::Sub16(x, d), negative), negative);
    }

    static R ApplySign(R d, R q, R negative)
    {
        return Ops::Add16(d, Ops::Sub16(Ops::Xor(q, negative), negative));
    }

    // d + a(x - d)/255 truncated toward zero; a up to 255.
    static R Lerp255(R d, R x, R a)
    {
        R negative;
        const R magnitude = Magnitude(d, x, negative);
        return ApplySign(d, Div255(Ops::MulLo16(magnitude, a)), negative);
    }

    // d + w(x - d)/65535 truncated toward zero; w up to 254 * 255.
    static R Lerp65535(R d, R x, R w)
    {
        R negative;
        const R magnitude = Magnitude(d, x, negative);
        const R low = Ops::MulLo16(magnitude, w);
        const R high = Ops::MulHiU16(magnitude, w);
        // (n + 1 + high) >> 16 == high + 1 exactly when low + high >= 65535.
        const R carry = Ops::CmpEq16(Ops::AddsU16(low, high), Ops::Set16(-1));
        return ApplySign(d, Ops::Sub16(high, carry), negative);
    }

    // Half the pixels, as 16-bit channels.
    template <Coverage C, bool Tinted, bool Faded> static R Half(R s, R d, const Constants& k)
    {
        const R x = Tinted ? Div255(Ops::MulLo16(s, k.tint)) : s;
        if constexpr (Faded)
        {
            if constexpr (C == Coverage::Blend)
                return Lerp65535(d, x, Ops::MulLo16(Ops::BroadcastAlpha(s), k.fade));
            else
                return Lerp255(d, x, k.fade);
        }
        else if constexpr (C == Coverage::Blend)
            return Lerp255(d, x, Ops::BroadcastAlpha(s));
        else
            return x;
    }

    template <Coverage C, bool Tinted, bool Faded> static R Pixels(R s, R d, const Constants& k)
    {
        const R zero = Ops::Zero();
        const R alpha = Ops::template Srli32<24>(s);
        R keep = zero; // pixels where d stays
        R copy = zero; // pixels where s is copied as it is
        if constexpr (C == Coverage::Blend && !Tinted && !Faded)
        {
            keep = Ops::CmpGt32(Ops::Set32(0x10), alpha);
            copy = Ops::CmpGt32(alpha, Ops::Set32(0xEF));
            if (Ops::AllSet(keep))
                return d;
            if (Ops::AllSet(copy))
                return s;
        }
        else if constexpr (C != Coverage::All)
        {
            keep = Ops::CmpEq32(alpha, zero);
            if (Ops::AllSet(keep))
                return d;
        }
        if constexpr (!Tinted && !Faded && C != Coverage::Blend)
            return Select(keep, d, s);

        const R low = Half<C, Tinted, Faded>(Ops::UnpackLo8(s, zero), Ops::UnpackLo8(d, zero), k);
        const R high = Half<C, Tinted, Faded>(Ops::UnpackHi8(s, zero), Ops::UnpackHi8(d, zero), k);
        R result = Ops::Or(Ops::PackUs16(low, high), Ops::Set32(static_cast<int>(OpaqueAlpha)));
        if constexpr (C == Coverage::Blend && !Tinted && !Faded)
            result = Select(copy, s, result);
        if constexpr (C != Coverage::All)
            result = Select(keep, d, result);
        return result;
    }

    template <Coverage C, bool Tinted, bool Faded>
    static void Row(const std::uint32_t* source, std::uint32_t* destination, int count,
                    const RowParams& params)
    {
        const Constants k(params);
        int i = 0;
        for (; i + Ops::Pixels <= count; i += Ops::Pixels)
            Ops::Store(destination + i,
                       Pixels<C, Tinted, Faded>(Ops::Load(source + i), Ops::Load(destination + i), k));
        for (; i < count; ++i)
            destination[i] = PlainPixel<C, Tinted, Faded>(source[i], destination[i], params);
    }

    static const RowFunction* Table(bool faded)
    {
        static constexpr RowFunction opaque[7] = {
            CopyRow,
            CopyRow,
            Row<Coverage::Keyed, false, false>,
            Row<Coverage::Blend, false, false>,
            Row<Coverage::All, true, false>,
            Row<Coverage::Keyed, true, false>,
            Row<Coverage::Blend, true, false>,
        };
        static constexpr RowFunction fading[7] = {
            Row<Coverage::All, false, true>,   Row<Coverage::All, false, true>,
            Row<Coverage::Keyed, false, true>, Row<Coverage::Blend, false, true>,
            Row<Coverage::All, true, true>,    Row<Coverage::Keyed, true, true>,
            Row<Coverage::Blend, true, true>,
        };
        return faded ? fading : opaque;
    }
};
} // namespace
} // namespace Brantle::Graphics::BlitRows::Kernels
