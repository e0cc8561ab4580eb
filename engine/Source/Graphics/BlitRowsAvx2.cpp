// The AVX2 build of the blit loops: eight pixels per step. Compiled for AVX2
// whatever the build's target; used only when the processor reports AVX2.
// The standard headers come before the switch to AVX2.
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
// Clang applies the AVX2 target to every function declared until the pop at the end of the file,
// including the kernels from BlitKernels.h included below. The standard headers above stay outside
// it.
#define BRANTLE_BLIT_AVX2 1
#elif defined(__x86_64__) && defined(__GNUC__)
#pragma GCC target("avx2")
// GCC compiles the rest of the file for AVX2. With any other compiler or target the macro stays
// undefined and GetAvx2Rows returns null.
#define BRANTLE_BLIT_AVX2 1
#endif

#include "Graphics/BlitKernels.h"
#include "Graphics/BlitRows.h"

#if defined(BRANTLE_BLIT_AVX2)
#include <immintrin.h>
#endif

namespace Brantle::Graphics::BlitRows
{
#if defined(BRANTLE_BLIT_AVX2)
namespace
{
// Every operation works within each 128-bit half, like the SSE2 forms, so
// unpacking and packing keep the pixels in order.
struct Avx2Ops
{
    using R = __m256i;
    // Row steps eight pixels at a time; the last count % 8 pixels go through PlainPixel.
    static constexpr int Pixels = 8;
    static R Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const R*>(p)); }
    static void Store(std::uint32_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<R*>(p), v); }
    static R Zero() { return _mm256_setzero_si256(); }
    static R Set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static R Set32(int v) { return _mm256_set1_epi32(v); }
    // After unpacking, each 128-bit half holds two pixels of four 16-bit lanes, so the pattern b,
    // g, r, 0 repeats four times.
    static R TintLanes(int b, int g, int r)
    {
        const short sb = static_cast<short>(b), sg = static_cast<short>(g), sr = static_cast<short>(r);
        return _mm256_setr_epi16(sb, sg, sr, 0, sb, sg, sr, 0, sb, sg, sr, 0, sb, sg, sr, 0);
    }
    static R Add16(R a, R b) { return _mm256_add_epi16(a, b); }
    static R Sub16(R a, R b) { return _mm256_sub_epi16(a, b); }
    static R AddsU16(R a, R b) { return _mm256_adds_epu16(a, b); }
    static R MulLo16(R a, R b) { return _mm256_mullo_epi16(a, b); }
    static R MulHiU16(R a, R b) { return _mm256_mulhi_epu16(a, b); }
    static R CmpGt16(R a, R b) { return _mm256_cmpgt_epi16(a, b); }
    static R CmpEq16(R a, R b) { return _mm256_cmpeq_epi16(a, b); }
    static R CmpGt32(R a, R b) { return _mm256_cmpgt_epi32(a, b); }
    static R CmpEq32(R a, R b) { return _mm256_cmpeq_epi32(a, b); }
    static R And(R a, R b) { return _mm256_and_si256(a, b); }
    static R AndNot(R a, R b) { return _mm256_andnot_si256(a, b); }
    static R Or(R a, R b) { return _mm256_or_si256(a, b); }
    static R Xor(R a, R b) { return _mm256_xor_si256(a, b); }
    template <int N> static R Srli16(R a) { return _mm256_srli_epi16(a, N); }
    template <int N> static R Srli32(R a) { return _mm256_srli_epi32(a, N); }
    // Unpacks within each 128-bit half, so the low result holds pixels 0, 1, 4, 5 and the high one
    // 2, 3, 6, 7. PackUs16 packs back in the same per-half order, which returns every pixel to its
    // place.
    static R UnpackLo8(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
    static R UnpackHi8(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
    static R PackUs16(R a, R b) { return _mm256_packus_epi16(a, b); }
    static R BroadcastAlpha(R a)
    {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)),
                                      _MM_SHUFFLE(3, 3, 3, 3));
    }
    // The 32-bit movemask equals -1 as an int only when every byte of the mask is set.
    static bool AllSet(R mask) { return _mm256_movemask_epi8(mask) == -1; }
};
} // namespace
#endif

// These loops must not run on a processor without AVX2; GetBestInstructionSet checks the processor
// before selecting them.
const RowFunction* GetAvx2Rows(bool faded)
{
#if defined(BRANTLE_BLIT_AVX2)
    return Kernels::Vector<Avx2Ops>::Table(faded);
#else
    (void)faded;
    return nullptr;
#endif
}
} // namespace Brantle::Graphics::BlitRows

#if defined(BRANTLE_BLIT_AVX2) && defined(__clang__)
#pragma clang attribute pop
#endif
