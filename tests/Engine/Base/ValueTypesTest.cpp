/*
 * Table tests for the small value types. They cover half-open RectF containment, intersection
 * clamped to zero size, and truncation into RectI. They also cover Vector2f arithmetic, Angle
 * normalisation into 0 to 2π, where a non-finite angle is logged and zeroed, angle conversions,
 * and ColorF defaulting to opaque white.
 */
#include "Base/Angle.h"
#include "Base/ColorF.h"
#include "Base/Log.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Brantle;

TEST(ValueTypesTest, RectContainmentIsHalfOpen)
{
    struct Case
    {
        RectF rect;
        float x;
        float y;
        bool expected;
    };
    // Left and top edges are inside, right and bottom are not, so a rect with zero width or height
    // holds no point, not even its own corner.
    const Case cases[] = {
        {RectF(0, 0, 10, 10), 0.0f, 0.0f, true},    {RectF(0, 0, 10, 10), 9.99f, 9.99f, true},
        {RectF(0, 0, 10, 10), 10.0f, 5.0f, false},  {RectF(0, 0, 10, 10), 5.0f, 10.0f, false},
        {RectF(0, 0, 10, 10), -0.01f, 5.0f, false}, {RectF(5, 5, 0, 10), 5.0f, 6.0f, false},
        {RectF(-5, -5, 2, 2), -4.0f, -4.0f, true},  {RectF(0, 0, 10, 0), 0.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.rect.Contains(c.x, c.y), c.expected) << c.x << "," << c.y;
        // Both overloads must agree on every case.
        EXPECT_EQ(c.rect.ContainsPoint(Vector2f(c.x, c.y)), c.expected) << c.x << "," << c.y;
    }
}

TEST(ValueTypesTest, RectIntersection)
{
    struct Case
    {
        RectF a;
        RectF b;
        bool intersects;
        RectF intersection;
    };
    // The overlap starts at the larger left and top and its size is clamped at zero: in the first
    // case x is 10 and the width is 10 - 10 = 0, so rects that only touch do not intersect.
    const Case cases[] = {
        {RectF(0, 0, 10, 10), RectF(10, 0, 5, 5), false, RectF(10, 0, 0, 5)}, // touching edges
        {RectF(0, 0, 10, 10), RectF(5, 5, 10, 10), true, RectF(5, 5, 5, 5)},
        {RectF(0, 0, 10, 10), RectF(2, 3, 4, 5), true, RectF(2, 3, 4, 5)},      // inside
        {RectF(0, 0, 10, 10), RectF(20, 30, 5, 5), false, RectF(20, 30, 0, 0)}, // apart: sizes clamp to 0
        {RectF(0, 0, 10, 10), RectF(0, 10, 10, 5), false, RectF(0, 10, 10, 0)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
        // Intersects is checked both ways round, since it must be symmetric.
        EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
        EXPECT_EQ(c.a.Intersection(c.b), c.intersection);
    }
}

TEST(ValueTypesTest, RectAccessors)
{
    const RectF rect(10, 20, 30, 40);
    // The centre of x 10, width 30 is 10 + 15 = 25; of y 20, height 40 it is 40.
    EXPECT_EQ(rect.Centre(), Vector2f(25, 40));
    EXPECT_EQ(rect.GetTopLeft(), Vector2f(10, 20));
    EXPECT_EQ(rect.Right(), 40.0f);
    EXPECT_EQ(rect.Bottom(), 60.0f);
}

TEST(ValueTypesTest, IntRectTruncatesTowardZero)
{
    // 10.7 becomes 10, -0.5 becomes 0 and -10.7 becomes -10: truncation, not floor.
    EXPECT_EQ(RectI(RectF(10.7f, -0.5f, 99.9f, 20.2f)), RectI(10, 0, 99, 20));
    EXPECT_EQ(RectI(RectF(-10.7f, -1.5f, 0.99f, -3.9f)), RectI(-10, -1, 0, -3));
}

TEST(ValueTypesTest, VectorArithmetic)
{
    Vector2f v(1, 2);
    EXPECT_EQ(v + Vector2f(3, 4), Vector2f(4, 6));
    EXPECT_EQ(v * 3.0f, Vector2f(3, 6));
    v.Offset(-1, 1);
    EXPECT_EQ(v, Vector2f(0, 3));
    EXPECT_NE(v, Vector2f(0, 0));
    EXPECT_EQ(Vector2f(), Vector2f(0, 0));
}

TEST(ValueTypesTest, AngleNormalisation)
{
    const float pi = Angle::Pi;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float radians;
        float expected; // negative: only the range is checked
    };
    // -π/2 wraps to 3π/2 and 5π to π; exactly 2π stays, while -2π becomes 0. Huge or tiny
    // magnitudes need only land in range.
    const Case cases[] = {
        {0.0f, 0.0f},          {-pi / 2, 3 * pi / 2},
        {5 * pi, pi},          {Angle::TwoPi, Angle::TwoPi}, // 2π itself stays
        {-Angle::TwoPi, 0.0f}, {1e30f, -1.0f},
        {-1e30f, -1.0f},       {1e6f, -1.0f},
        {-1e-30f, -1.0f},
    };
    for (const Case& c : cases)
    {
        const float result = Angle(c.radians).Normalized().GetRadians();
        EXPECT_GE(result, 0.0f) << c.radians;
        // The upper limit is inclusive, because 2π itself is kept.
        EXPECT_LE(result, Angle::TwoPi) << c.radians;
        if (c.expected >= 0.0f)
        {
            EXPECT_NEAR(result, c.expected, 1e-5f) << c.radians;
        }
    }
    // A non-finite angle becomes 0 and says so.
    for (float bad : {inf, -inf, std::nanf("")})
    {
        Log::Capture capture;
        EXPECT_EQ(Angle(bad).Normalized().GetRadians(), 0.0f);
        EXPECT_TRUE(capture.Contains("Angle:"));
    }
}

TEST(ValueTypesTest, AngleConversions)
{
    // FromDegrees(180) must equal Pi exactly, and Pi must be the float nearest acos(-1).
    EXPECT_EQ(Angle::FromDegrees(180).GetRadians(), Angle::Pi);
    EXPECT_EQ(static_cast<float>(std::acos(-1.0)), Angle::Pi);
    EXPECT_NEAR(Angle(Angle::Pi / 2).GetDegrees(), 90.0f, 1e-4f);
    EXPECT_EQ(Angle::FullTurn().GetRadians(), Angle::TwoPi);
    // Dividing one Angle by another gives a plain ratio: π over 2π is 0.5.
    EXPECT_FLOAT_EQ(Angle(Angle::Pi) / Angle(Angle::TwoPi), 0.5f);
    EXPECT_TRUE(Angle(1.0f) < Angle(2.0f));
}

TEST(ValueTypesTest, DefaultColourIsOpaqueWhite)
{
    const ColorF colour;
    EXPECT_EQ(colour, ColorF(1, 1, 1, 1));
    EXPECT_EQ(colour, ColorF::White);
    // Leaving out alpha gives 1, fully opaque.
    EXPECT_EQ(ColorF(0.5f, 0.25f, 0.0f).a, 1.0f);
    EXPECT_EQ(ColorF::Black, ColorF(0, 0, 0, 1));
}
