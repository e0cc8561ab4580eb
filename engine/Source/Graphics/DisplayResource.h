// Base of objects that hold device memory of their own and must hear when the
// device loses it and when it is back. Every live DisplayResource is in one
// process-wide registry; the display notifies them in registration order.
// UI thread only.
#pragma once

namespace Brantle::Graphics
{
class DisplayResource
{
public:
    virtual ~DisplayResource();
    DisplayResource(const DisplayResource&) = delete;
    DisplayResource& operator=(const DisplayResource&) = delete;

    // The device dropped (or is about to drop) the object's device memory.
    virtual void OnDeviceLost() = 0;
    // The device is usable again; the object may make its device memory anew.
    virtual void OnDeviceRestored() = 0;

    static void NotifyDeviceLost();
    static void NotifyDeviceRestored();

protected:
    DisplayResource();
};
} // namespace Brantle::Graphics
