// The inner loops of the software blitter: one visible row of source pixels
// drawn onto one row of the target in one of the blit modes. Internal to the
// blitter; the arithmetic of each mode is written out in BlitKernels.h.
//
// Each mode exists as a plain loop and as vector loops (SSE2, and AVX2 where the
// processor has it); all give identical pixels. The widest the processor offers
// is used unless a test asks for another.
#pragma once

#include <cstdint>

namespace Brantle::Graphics::BlitRows
{
struct RowParams
{
    int tintRed = 255;
    int tintGreen = 255;
    int tintBlue = 255;
    int fade = 255; // the global alpha; 255 runs the opaque loops
};

using RowFunction = void (*)(const std::uint32_t* source, std::uint32_t* destination, int count,
                             const RowParams& params);

enum class InstructionSet
{
    Plain,
    Sse2,
    Avx2,
};

// Modes: 1 plain copy, 2 colour-keyed copy, 3 alpha blend, 4 tinted copy,
// 5 keyed tinted copy, 6 blended tinted copy (mode 0, the whole-image copy, is
// mode 1 over one long row). faded selects the loops with a global alpha.
// Null for a mode outside 0..6.
RowFunction SelectRow(int mode, bool faded);

// The widest set this processor runs.
InstructionSet GetBestInstructionSet();
// For tests: use set, or the best available below it. Returns the set in use.
InstructionSet SetInstructionSet(InstructionSet set);

// The loops of each set (tables of 7 per fading), for the dispatcher.
const RowFunction* GetPlainRows(bool faded);
const RowFunction* GetSse2Rows(bool faded); // null without SSE2 in the build
const RowFunction* GetAvx2Rows(bool faded); // null without AVX2 in the build
} // namespace Brantle::Graphics::BlitRows
