/*
 * Provides the constructor forms of Vector2Task. Every form ends in one of the four vector forms,
 * which pass the duration and curve to InterpolatingTask and store the target.
 */
#include "Framework/Vector2Task.h"

#include <utility>

namespace Brantle
{
Vector2Task::Vector2Task(const Vector2<float>& to) : InterpolatingTask(0.0f, Immediate()), m_to(to) {}

Vector2Task::Vector2Task(const Vector2<float>& to, float duration)
    : InterpolatingTask(duration, Linear()), m_to(to)
{
}

Vector2Task::Vector2Task(const Vector2<float>& to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_to(to)
{
}

// The shared curve is moved in, so no extra reference is taken.
Vector2Task::Vector2Task(const Vector2<float>& to, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_to(to)
{
}

// The float forms wrap x and y into a vector and delegate, keeping each form's choice of curve.
Vector2Task::Vector2Task(float x, float y) : Vector2Task(Vector2<float>(x, y)) {}

Vector2Task::Vector2Task(float x, float y, float duration) : Vector2Task(Vector2<float>(x, y), duration) {}

Vector2Task::Vector2Task(float x, float y, float duration, float smoothness)
    : Vector2Task(Vector2<float>(x, y), duration, smoothness)
{
}

Vector2Task::Vector2Task(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : Vector2Task(Vector2<float>(x, y), duration, std::move(interpolator))
{
}

// The int forms cast to float first: Vector2Task(3, 4, 0.5f) becomes (3.0f, 4.0f, 0.5f), then the
// vector (3, 4) with a linear curve over 0.5 s.
Vector2Task::Vector2Task(int x, int y) : Vector2Task(static_cast<float>(x), static_cast<float>(y)) {}

Vector2Task::Vector2Task(int x, int y, float duration)
    : Vector2Task(static_cast<float>(x), static_cast<float>(y), duration)
{
}

Vector2Task::Vector2Task(int x, int y, float duration, float smoothness)
    : Vector2Task(static_cast<float>(x), static_cast<float>(y), duration, smoothness)
{
}

Vector2Task::Vector2Task(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator)
    : Vector2Task(static_cast<float>(x), static_cast<float>(y), duration, std::move(interpolator))
{
}
} // namespace Brantle
