// An angle in radians.
#pragma once

namespace Brantle
{
class Angle
{
public:
    Angle() = default;
    explicit Angle(float radians) : m_radians(radians) {}

    // The float nearest to π (what acos(-1) rounds to); constexpr so static
    // initialisers in other files may use it.
    static constexpr float Pi = static_cast<float>(3.14159265358979323846);
    static constexpr float TwoPi = static_cast<float>(2.0 * 3.14159265358979323846);

    static Angle FromDegrees(float degrees);
    static Angle FullTurn() { return Angle(TwoPi); }

    float GetRadians() const { return m_radians; }
    float GetDegrees() const;

    Angle operator+(float radians) const { return Angle(m_radians + radians); }
    Angle operator-(float radians) const { return Angle(m_radians - radians); }
    Angle operator+(const Angle& other) const { return Angle(m_radians + other.m_radians); }
    Angle operator-(const Angle& other) const { return Angle(m_radians - other.m_radians); }
    Angle& operator+=(float radians)
    {
        m_radians += radians;
        return *this;
    }
    Angle& operator-=(float radians)
    {
        m_radians -= radians;
        return *this;
    }
    Angle& operator+=(const Angle& other) { return *this += other.m_radians; }
    Angle& operator-=(const Angle& other) { return *this -= other.m_radians; }
    bool operator<(const Angle& other) const { return m_radians < other.m_radians; }
    bool operator>(const Angle& other) const { return m_radians > other.m_radians; }
    bool operator==(const Angle& other) const { return m_radians == other.m_radians; }
    Angle operator/(float divisor) const { return Angle(m_radians / divisor); }
    float operator/(const Angle& other) const { return m_radians / other.m_radians; }

    // The same direction in [0, 2π] (2π itself stays). A non-finite angle
    // becomes 0 with a log line.
    Angle Normalized() const;

private:
    float m_radians = 0.0f;
};
} // namespace Brantle
