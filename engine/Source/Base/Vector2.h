// A 2D point or size.
#pragma once

namespace Brantle
{
// A plain value pair: each operator acts on x and y separately.
template <typename T> struct Vector2
{
    T x = T();
    T y = T();

    Vector2() = default;
    Vector2(T x_, T y_) : x(x_), y(y_) {}

    Vector2 operator+(const Vector2& other) const { return Vector2(x + other.x, y + other.y); }
    Vector2 operator-(const Vector2& other) const { return Vector2(x - other.x, y - other.y); }
    Vector2& operator+=(const Vector2& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    // Both components take the same factor: (2, 3) * 2 gives (4, 6).
    Vector2 operator*(T scale) const { return Vector2(x * scale, y * scale); }
    // Comparison is exact, with no tolerance for floats.
    bool operator==(const Vector2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vector2& other) const { return !(*this == other); }

    void Offset(T dx, T dy)
    {
        x += dx;
        y += dy;
    }
};

using Vector2f = Vector2<float>;
} // namespace Brantle
