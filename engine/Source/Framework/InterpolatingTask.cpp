/*
 * Supplies the stock curves. It fills a missing interpolator with the immediate one, so
 * Interpolate always has an object to call.
 */
#include "Framework/InterpolatingTask.h"

#include "Framework/ImmediateInterpolator.h"
#include "Framework/LinearInterpolator.h"
#include "Framework/SmoothInterpolator.h"

#include <utility>

namespace Brantle
{
InterpolatingTask::InterpolatingTask(float duration, std::shared_ptr<Interpolator> interpolator)
    : TimedTask(duration), m_interpolator(interpolator ? std::move(interpolator) : Immediate())
{
}

std::shared_ptr<Interpolator> InterpolatingTask::Immediate()
{
    // A new instance each call; a task and its clones share it through the pointer.
    return std::make_shared<ImmediateInterpolator>();
}

std::shared_ptr<Interpolator> InterpolatingTask::Linear()
{
    return std::make_shared<LinearInterpolator>();
}

std::shared_ptr<Interpolator> InterpolatingTask::Smooth(float smoothness)
{
    return std::make_shared<SmoothInterpolator>(smoothness);
}
} // namespace Brantle
