// Rectangles: x and y are the left and top edges, width and height extend
// right and down. Containment is half-open; only a positive-area overlap
// counts as an intersection.
#pragma once

#include "Base/Vector2.h"

#include <algorithm>

namespace Brantle
{
// A plain aggregate with no invariant: width and height may be zero or negative, and every query
// works from x, y, width and height as they are.
template <typename T> struct Rect
{
    T x = T();
    T y = T();
    T width = T();
    T height = T();

    Rect() = default;
    Rect(T x_, T y_, T width_, T height_) : x(x_), y(y_), width(width_), height(height_) {}
    // Each field converts separately, truncating toward zero.
    template <typename U>
    explicit Rect(const Rect<U>& other)
        : x(static_cast<T>(other.x)), y(static_cast<T>(other.y)), width(static_cast<T>(other.width)),
          height(static_cast<T>(other.height))
    {
    }

    T Left() const { return x; }
    T Top() const { return y; }
    // The right and bottom edges are exclusive. Rect(0, 0, 10, 10) has Right() 10, but x = 10 is
    // not inside it.
    T Right() const { return x + width; }
    T Bottom() const { return y + height; }
    T Width() const { return width; }
    T Height() const { return height; }
    void SetX(T value) { x = value; }

    Vector2<T> GetTopLeft() const { return Vector2<T>(x, y); }
    // For integer rectangles, division truncates: RectI(0, 0, 5, 5) has centre (2, 2).
    Vector2<T> Centre() const { return Vector2<T>(x + width / 2, y + height / 2); }

    // A point on the right edge fails: (10, 5) is outside Rect(0, 0, 10, 10).
    bool Contains(T px, T py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool ContainsPoint(const Vector2<T>& point) const { return Contains(point.x, point.y); }

    bool Intersects(const Rect& other) const
    {
        // The comparisons are strict, so rectangles that only touch do not intersect. (0, 0, 10,
        // 10) and (10, 0, 5, 5) fail on 10 > 10.
        return Right() > other.Left() && Left() < other.Right() && Bottom() > other.Top() && Top() < other.Bottom();
    }

    // Disjoint inputs give a zero-size rectangle, not an empty flag. (0, 0, 10, 10) with (20, 5,
    // 5, 5) gives left 20, top 5, width min(10, 25) - 20 = -10, clamped to 0, and height 5.
    Rect Intersection(const Rect& other) const
    {
        const T left = std::max(Left(), other.Left());
        const T top = std::max(Top(), other.Top());
        T w = std::min(Right(), other.Right()) - left;
        T h = std::min(Bottom(), other.Bottom()) - top;
        if (w < 0)
            w = 0;
        if (h < 0)
            h = 0;
        return Rect(left, top, w, h);
    }

    bool operator==(const Rect& other) const
    {
        // The comparison is exact, for floats as well.
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

using RectF = Rect<float>;
using RectI = Rect<int>;
} // namespace Brantle
