// Points on a quarter circle, one table per radius in steps of half a pixel,
// built on first use and kept for the run. A table runs from (r, 0) to (0, r)
// (clockwise on the screen, y down) without consecutive duplicates; mirroring
// its points gives the whole outline, and spans between mirrored points fill it.
//
// Two process-wide instances: float points for the accelerated canvas, integer
// points (truncated toward zero) for the software canvases. GetOutline may be
// called from any thread; a returned table never changes and lives for the run.
#pragma once

#include "Base/Vector2.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Brantle::Graphics
{
template <typename T> class CircleOutlineCache
{
public:
    using Point = Vector2<T>;
    using Table = std::vector<Point>;

    // Radii above this give the empty table rather than a table of millions of points.
    static constexpr float MaxRadius = 65536.0f;

    // The table for radius rounded to the nearest half pixel (halves upwards).
    // Radii that round to 0 or less (and NaN) give the empty table.
    const Table& GetOutline(float radius);

    // Slots in the index (radius * 2 per slot); grows by radius * 2 + 256 when
    // a larger radius is asked for.
    std::size_t GetIndexSize() const;

private:
    static Table Build(float radius);

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Table>> m_index;
    const Table m_empty{};
};

extern template class CircleOutlineCache<float>;
extern template class CircleOutlineCache<int>;

// The shared instances.
CircleOutlineCache<float>& GetFloatCircleOutlines();
CircleOutlineCache<int>& GetIntegerCircleOutlines();
} // namespace Brantle::Graphics
