/*
 * Picks and hands out the row loops of the blitter. Each instruction set offers two tables of
 * seven functions indexed by mode, one for opaque and one for faded drawing. The plain tables are
 * here, the SSE2 tables are built in this file from Vector<Sse2Ops>, and the AVX2 tables come from
 * their own source. SelectRow chooses the set on its first call and keeps it in g_instructionSet.
 * SetInstructionSet may overwrite that choice with a set no wider than GetBestInstructionSet
 * allows.
 */
#include "Graphics/BlitRows.h"

#include "Graphics/BlitKernels.h"

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Brantle::Graphics::BlitRows
{
namespace
{
using namespace Kernels;

#if defined(__SSE2__)
// Maps the register interface of Vector onto SSE2 intrinsics, four pixels per 128-bit register;
// Row finishes the last count % 4 pixels of a row with PlainPixel.
struct Sse2Ops
{
    using R = __m128i;
    static constexpr int Pixels = 4;
    static R Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const R*>(p)); }
    static void Store(std::uint32_t* p, R v) { _mm_storeu_si128(reinterpret_cast<R*>(p), v); }
    static R Zero() { return _mm_setzero_si128(); }
    static R Set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static R Set32(int v) { return _mm_set1_epi32(v); }
    // After unpacking, each pixel fills four 16-bit lanes in memory order blue, green, red, alpha,
    // so each register holds two pixels of b, g, r, 0. The zero clears alpha before the opaque
    // alpha is ORed in.
    static R TintLanes(int b, int g, int r)
    {
        return _mm_setr_epi16(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 0,
                              static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), 0);
    }
    static R Add16(R a, R b) { return _mm_add_epi16(a, b); }
    static R Sub16(R a, R b) { return _mm_sub_epi16(a, b); }
    // Saturating: in Lerp65535 low + high stops at 65535, so comparing with all ones finds exactly
    // the sums that reach it.
    static R AddsU16(R a, R b) { return _mm_adds_epu16(a, b); }
    static R MulLo16(R a, R b) { return _mm_mullo_epi16(a, b); }
    static R MulHiU16(R a, R b) { return _mm_mulhi_epu16(a, b); }
    // Signed comparison is enough because the unpacked channels lie in 0..255.
    static R CmpGt16(R a, R b) { return _mm_cmpgt_epi16(a, b); }
    static R CmpEq16(R a, R b) { return _mm_cmpeq_epi16(a, b); }
    static R CmpGt32(R a, R b) { return _mm_cmpgt_epi32(a, b); }
    static R CmpEq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
    static R And(R a, R b) { return _mm_and_si128(a, b); }
    static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); }
    static R Or(R a, R b) { return _mm_or_si128(a, b); }
    static R Xor(R a, R b) { return _mm_xor_si128(a, b); }
    template <int N> static R Srli16(R a) { return _mm_srli_epi16(a, N); }
    template <int N> static R Srli32(R a) { return _mm_srli_epi32(a, N); }
    static R UnpackLo8(R a, R b) { return _mm_unpacklo_epi8(a, b); }
    static R UnpackHi8(R a, R b) { return _mm_unpackhi_epi8(a, b); }
    static R PackUs16(R a, R b) { return _mm_packus_epi16(a, b); }
    // Copies lane 3, the alpha, of each pixel into all four of its lanes, in both halves of the
    // register.
    static R BroadcastAlpha(R a)
    {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    // Movemask gives one bit per byte, so the result is 0xFFFF only when the masks of all four
    // pixels are set.
    static bool AllSet(R mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
};
#endif

// Chosen on the first blit (-1 until then), so that no static initialiser
// depends on it.
std::atomic<int> g_instructionSet{-1};
} // namespace

const RowFunction* GetPlainRows(bool faded)
{
    static constexpr RowFunction opaque[7] = {
        CopyRow,
        CopyRow,
        PlainRow<Coverage::Keyed, false, false>,
        PlainRow<Coverage::Blend, false, false>,
        PlainRow<Coverage::All, true, false>,
        PlainRow<Coverage::Keyed, true, false>,
        PlainRow<Coverage::Blend, true, false>,
    };
    static constexpr RowFunction fading[7] = {
        PlainRow<Coverage::All, false, true>,   PlainRow<Coverage::All, false, true>,
        PlainRow<Coverage::Keyed, false, true>, PlainRow<Coverage::Blend, false, true>,
        PlainRow<Coverage::All, true, true>,    PlainRow<Coverage::Keyed, true, true>,
        PlainRow<Coverage::Blend, true, true>,
    };
    return faded ? fading : opaque;
}

const RowFunction* GetSse2Rows(bool faded)
{
#if defined(__SSE2__)
    return Vector<Sse2Ops>::Table(faded);
#else
    (void)faded;
    return nullptr;
#endif
}

InstructionSet GetBestInstructionSet()
{
#if defined(__x86_64__) || defined(__i386__)
    // Ask the processor first: the AVX2 unit must not be entered on one without it.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && GetAvx2Rows(false))
        return InstructionSet::Avx2;
#endif
    return GetSse2Rows(false) ? InstructionSet::Sse2 : InstructionSet::Plain;
}

// The enum runs Plain, Sse2, Avx2, so the comparison caps the request. For example, Avx2 asked for
// on a processor with only SSE2 becomes Sse2.
InstructionSet SetInstructionSet(InstructionSet set)
{
    const InstructionSet best = GetBestInstructionSet();
    if (static_cast<int>(set) > static_cast<int>(best))
        set = best;
    g_instructionSet.store(static_cast<int>(set));
    return set;
}

RowFunction SelectRow(int mode, bool faded)
{
    if (mode < 0 || mode > 6)
        return nullptr;
    int set = g_instructionSet.load(std::memory_order_relaxed);
    if (set < 0)
    {
        set = static_cast<int>(GetBestInstructionSet());
        g_instructionSet.store(set, std::memory_order_relaxed);
    }
    switch (static_cast<InstructionSet>(set))
    {
    // Avx2 is stored only after GetBestInstructionSet has found both the processor feature and the
    // AVX2 tables.
    case InstructionSet::Avx2:
        return GetAvx2Rows(faded)[mode];
    case InstructionSet::Sse2:
        return GetSse2Rows(faded)[mode];
    case InstructionSet::Plain:
        break;
    }
    return GetPlainRows(faded)[mode];
}
} // namespace Brantle::Graphics::BlitRows
