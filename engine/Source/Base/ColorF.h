// A colour of four floats from 0 to 1; not clamped here. The default is opaque white.
#pragma once

namespace Brantle
{
struct ColorF
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr ColorF() = default;
    // Alpha defaults to 1, so three-argument colours are opaque.
    constexpr ColorF(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Exact float comparison: colours that differ only by rounding, or any colour with a NaN
    // channel, compare unequal.
    bool operator==(const ColorF& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const ColorF& other) const { return !(*this == other); }

    static const ColorF Black;
    static const ColorF White;
    static const ColorF Red;
    static const ColorF Blue;
    static const ColorF Green;
};

// Defined inline in the header, so every file that includes it shares one object for each colour.
inline constexpr ColorF ColorF::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ColorF ColorF::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ColorF ColorF::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ColorF ColorF::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr ColorF ColorF::Green{0.0f, 1.0f, 0.0f, 1.0f};
} // namespace Brantle
