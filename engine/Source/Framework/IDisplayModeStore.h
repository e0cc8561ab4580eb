// Where the window keeps its display mode (0 windowed, 1 full screen) for the
// current profile. ProfileDisplayModeStore is the program's; tests bring their own.
#pragma once

#include <functional>

namespace Brantle
{
class IDisplayModeStore
{
public:
    virtual ~IDisplayModeStore() = default;

    // The current profile's record; false when there is none (or no current profile).
    virtual bool Load(int& mode) = 0;
    // Writes the current profile's record; failures are the store's to report.
    virtual void Save(int mode) = 0;
    // listener runs after every change of the current profile.
    virtual void AddChangeListener(std::function<void()> listener) = 0;
};
} // namespace Brantle
