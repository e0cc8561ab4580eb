#include "Graphics/BlitRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every mode is defined by its scalar form (ScalarPixel). The vector form does
// the same integer arithmetic four pixels at a time and must give identical
// results: divisions truncate toward zero, so they are done on the magnitude
// of the difference and the sign is put back afterwards.
//   n / 255   == (n * 0x8081) >> 23               for 0 <= n < 65536
//   n / 65535 == (n + 1 + (n >> 16)) >> 16        for 0 <= n <= 255 * 64770

namespace Brantle::Graphics::BlitRows
{
namespace
{
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

// Which source pixels are drawn: all, those with alpha (keyed), or all with
// alpha blended by their own alpha (blend).
enum class Coverage
{
    All,
    Keyed,
    Blend
};

int Lerp255(int d, int x, int a)
{
    return d + a * (x - d) / 255;
}

int Lerp65535(int d, int x, int w)
{
    return d + w * (x - d) / 65535;
}

std::uint32_t Pack(int red, int green, int blue)
{
    return OpaqueAlpha | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue);
}

int Red(std::uint32_t p)
{
    return (p >> 16) & 0xFF;
}
int Green(std::uint32_t p)
{
    return (p >> 8) & 0xFF;
}
int Blue(std::uint32_t p)
{
    return p & 0xFF;
}

// The tinted colour: each channel tint * s / 255 (alpha 0).
std::uint32_t TintPixel(std::uint32_t s, const RowParams& p)
{
    return static_cast<std::uint32_t>(p.tintRed * Red(s) / 255) << 16 |
           static_cast<std::uint32_t>(p.tintGreen * Green(s) / 255) << 8 |
           static_cast<std::uint32_t>(p.tintBlue * Blue(s) / 255);
}

std::uint32_t LerpPixel255(std::uint32_t d, std::uint32_t x, int a)
{
    return Pack(Lerp255(Red(d), Red(x), a), Lerp255(Green(d), Green(x), a), Lerp255(Blue(d), Blue(x), a));
}

std::uint32_t LerpPixel65535(std::uint32_t d, std::uint32_t x, int w)
{
    return Pack(Lerp65535(Red(d), Red(x), w), Lerp65535(Green(d), Green(x), w),
                Lerp65535(Blue(d), Blue(x), w));
}

// One pixel of a mode. Opaque loops (not faded):
//   keyed: s (or t opaque) where A != 0
//   blend, untinted: skip A < 0x10, s as it is for A >= 0xF0, else d + A(s - d)/255 opaque
//   blend, tinted: where A != 0, d + A(t - d)/255 opaque (A = 255 gives t)
//   all, tinted: t opaque
// Faded loops (global alpha g): all and keyed d + (x - d)g/255, blend
// d + gA(x - d)/65535, each opaque; x is s or its tinted colour t.
template <Coverage C, bool Tinted, bool Faded>
inline std::uint32_t ScalarPixel(std::uint32_t s, std::uint32_t d, const RowParams& p)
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

#if defined(__SSE2__)
struct VectorParams
{
    __m128i tint; // blue, green, red, 0 for each of two pixels
    __m128i fade; // g in every lane
    explicit VectorParams(const RowParams& p)
        : tint(_mm_setr_epi16(static_cast<short>(p.tintBlue), static_cast<short>(p.tintGreen),
                              static_cast<short>(p.tintRed), 0, static_cast<short>(p.tintBlue),
                              static_cast<short>(p.tintGreen), static_cast<short>(p.tintRed), 0)),
          fade(_mm_set1_epi16(static_cast<short>(p.fade)))
    {
    }
};

inline __m128i Select(__m128i mask, __m128i ifSet, __m128i ifClear)
{
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// Channels are 16-bit lanes holding 0..255.
inline __m128i Div255(__m128i n)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(n, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m128i BroadcastAlpha(__m128i channels)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// d + a(x - d)/255 truncated toward zero; a up to 255.
inline __m128i VectorLerp255(__m128i d, __m128i x, __m128i a)
{
    const __m128i negative = _mm_cmpgt_epi16(d, x);
    const __m128i magnitude = _mm_sub_epi16(_mm_xor_si128(_mm_sub_epi16(x, d), negative), negative);
    const __m128i q = Div255(_mm_mullo_epi16(magnitude, a));
    return _mm_add_epi16(d, _mm_sub_epi16(_mm_xor_si128(q, negative), negative));
}

// d + w(x - d)/65535 truncated toward zero; w up to 254 * 255.
inline __m128i VectorLerp65535(__m128i d, __m128i x, __m128i w)
{
    const __m128i negative = _mm_cmpgt_epi16(d, x);
    const __m128i magnitude = _mm_sub_epi16(_mm_xor_si128(_mm_sub_epi16(x, d), negative), negative);
    const __m128i low = _mm_mullo_epi16(magnitude, w);
    const __m128i high = _mm_mulhi_epu16(magnitude, w);
    // (n + 1 + high) >> 16 == high + 1 exactly when low + high >= 65535.
    const __m128i carry = _mm_cmpeq_epi16(_mm_adds_epu16(low, high), _mm_set1_epi16(-1));
    const __m128i q = _mm_sub_epi16(high, carry);
    return _mm_add_epi16(d, _mm_sub_epi16(_mm_xor_si128(q, negative), negative));
}

// Two pixels (eight channels) of the mode.
template <Coverage C, bool Tinted, bool Faded>
inline __m128i VectorHalf(__m128i s, __m128i d, const VectorParams& v)
{
    const __m128i x = Tinted ? Div255(_mm_mullo_epi16(s, v.tint)) : s;
    if constexpr (Faded)
    {
        if constexpr (C == Coverage::Blend)
            return VectorLerp65535(d, x, _mm_mullo_epi16(BroadcastAlpha(s), v.fade));
        else
            return VectorLerp255(d, x, v.fade);
    }
    else if constexpr (C == Coverage::Blend)
        return VectorLerp255(d, x, BroadcastAlpha(s));
    else
        return x;
}

// Four pixels of the mode; agrees with ScalarPixel on every input.
template <Coverage C, bool Tinted, bool Faded>
inline __m128i VectorPixels(__m128i s, __m128i d, const VectorParams& v)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(OpaqueAlpha));
    __m128i keep = zero; // pixels where d stays
    __m128i copy = zero; // pixels where s is copied as it is
    if constexpr (C == Coverage::Blend && !Tinted && !Faded)
    {
        keep = _mm_cmplt_epi32(alpha, _mm_set1_epi32(0x10));
        copy = _mm_cmpgt_epi32(alpha, _mm_set1_epi32(0xEF));
        const int keepMask = _mm_movemask_epi8(keep);
        if (keepMask == 0xFFFF)
            return d;
        if (_mm_movemask_epi8(copy) == 0xFFFF)
            return s;
    }
    else if constexpr (C != Coverage::All)
    {
        keep = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(keep) == 0xFFFF)
            return d;
    }
    if constexpr (!Tinted && !Faded && C != Coverage::Blend)
        return Select(keep, d, s);

    const __m128i low =
        VectorHalf<C, Tinted, Faded>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), v);
    const __m128i high =
        VectorHalf<C, Tinted, Faded>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), v);
    __m128i result = _mm_or_si128(_mm_packus_epi16(low, high), opaque);
    if constexpr (C == Coverage::Blend && !Tinted && !Faded)
        result = Select(copy, s, result);
    if constexpr (C != Coverage::All)
        result = Select(keep, d, result);
    return result;
}
#endif

template <Coverage C, bool Tinted, bool Faded>
void Row(const std::uint32_t* source, std::uint32_t* destination, int count, const RowParams& params)
{
    int i = 0;
#if defined(__SSE2__)
    const VectorParams vector(params);
    for (; i + 4 <= count; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i),
                         VectorPixels<C, Tinted, Faded>(s, d, vector));
    }
#endif
    for (; i < count; ++i)
        destination[i] = ScalarPixel<C, Tinted, Faded>(source[i], destination[i], params);
}

void CopyRow(const std::uint32_t* source, std::uint32_t* destination, int count, const RowParams&)
{
    std::memcpy(destination, source, sizeof(std::uint32_t) * static_cast<std::size_t>(count));
}
} // namespace

RowFunction SelectRow(int mode, bool faded)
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
        Row<Coverage::All, false, true>,   Row<Coverage::All, false, true>, Row<Coverage::Keyed, false, true>,
        Row<Coverage::Blend, false, true>, Row<Coverage::All, true, true>,  Row<Coverage::Keyed, true, true>,
        Row<Coverage::Blend, true, true>,
    };
    if (mode < 0 || mode > 6)
        return nullptr;
    return faded ? fading[mode] : opaque[mode];
}
} // namespace Brantle::Graphics::BlitRows
