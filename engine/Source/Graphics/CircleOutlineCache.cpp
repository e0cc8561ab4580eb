/*
 * Builds and caches quarter-circle point tables, one per half-pixel radius. GetOutline rounds the
 * radius and locks the mutex. It then finds slot radius * 2 and builds that table once with Build.
 * The two shared instances are function-local statics.
 */
#include "Graphics/CircleOutlineCache.h"

#include <cmath>

namespace Brantle::Graphics
{
namespace
{
template <typename T> T ToCoordinate(double value)
{
    return static_cast<T>(value); // floats keep the value, integers truncate toward zero
}
} // namespace

template <typename T>
const typename CircleOutlineCache<T>::Table& CircleOutlineCache<T>::GetOutline(float radius)
{
    // Half-pixel steps, halves upwards, so nearby radii share one table.
    const double r = std::floor(radius / 0.5 + 0.5) * 0.5;
    // The negated test also sends NaN to the empty table.
    if (!(r > 0.0) || r > MaxRadius)
        return m_empty;
    // Example: radius 3.3 rounds to 3.5, which is slot 7.
    const std::size_t slot = static_cast<std::size_t>(r * 2.0);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Growing 256 slots past the slot spares a resize for nearby larger radii. Tables sit behind
    // unique_ptr, so references already handed out survive the resize.
    if (slot >= m_index.size())
        m_index.resize(slot + 256);
    if (!m_index[slot])
        m_index[slot] = std::make_unique<Table>(Build(static_cast<float>(r)));
    return *m_index[slot];
}

template <typename T> std::size_t CircleOutlineCache<T>::GetIndexSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_index.size();
}

template <typename T> typename CircleOutlineCache<T>::Table CircleOutlineCache<T>::Build(float radius)
{
    const double pi = std::acos(-1.0);
    const double quarterTurn = 2.0 * pi / 4.0;
    // Example: radius 3.5 gives n = ceil(5.50) = 6 steps of 15 degrees.
    const int n = static_cast<int>(std::ceil(pi * radius / 2.0)); // the quarter circumference in pixels
    Table table;
    table.reserve(n + 1);
    Point last{T(), T()};
    for (int k = 0; k <= n; ++k)
    {
        const double theta = quarterTurn * k / n;
        const Point point(ToCoordinate<T>(radius * std::cos(theta)),
                          ToCoordinate<T>(radius * std::sin(theta)));
        // Truncating to integers can put neighbouring angles on the same pixel; those repeats are
        // dropped.
        if (point == last)
            continue;
        table.push_back(point);
        last = point;
    }
    return table;
}

template class CircleOutlineCache<float>;
template class CircleOutlineCache<int>;

CircleOutlineCache<float>& GetFloatCircleOutlines()
{
    static CircleOutlineCache<float> cache;
    return cache;
}

CircleOutlineCache<int>& GetIntegerCircleOutlines()
{
    static CircleOutlineCache<int> cache;
    return cache;
}
} // namespace Brantle::Graphics
