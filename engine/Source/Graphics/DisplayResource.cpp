/*
 * Keeps a process-wide list of live DisplayResource objects. Constructors append and destructors
 * erase. The two static notifiers call each object's handler in registration order.
 */
#include "Graphics/DisplayResource.h"

#include <algorithm>
#include <vector>

namespace Brantle::Graphics
{
namespace
{
std::vector<DisplayResource*>& Registry()
{
    static std::vector<DisplayResource*> registry;
    return registry;
}

template <typename Call> void NotifyAll(Call call)
{
    // A copy, so a resource may register or go away while it is told.
    const std::vector<DisplayResource*> snapshot = Registry();
    // Each entry is checked against the live registry, so a resource destroyed by an earlier
    // handler is not called. One added during the pass waits for the next notification.
    for (DisplayResource* resource : snapshot)
        if (std::find(Registry().begin(), Registry().end(), resource) != Registry().end())
            call(resource);
}
} // namespace

DisplayResource::DisplayResource()
{
    Registry().push_back(this);
}

DisplayResource::~DisplayResource()
{
    std::vector<DisplayResource*>& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

void DisplayResource::NotifyDeviceLost()
{
    NotifyAll([](DisplayResource* resource) { resource->OnDeviceLost(); });
}

void DisplayResource::NotifyDeviceRestored()
{
    NotifyAll([](DisplayResource* resource) { resource->OnDeviceRestored(); });
}
} // namespace Brantle::Graphics
