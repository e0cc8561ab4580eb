/*
 * Returns a HeadlessDisplay when the window gives no display system, and otherwise a CDisplay that
 * takes ownership of that system.
 */
#include "Graphics/NativeWindowDisplay.h"

#include "Graphics/CDisplay.h"
#include "Graphics/HeadlessDisplay.h"
#include "Platform/IDisplaySystem.h"
#include "Platform/INativeWindow.h"

namespace Brantle::Graphics
{
std::unique_ptr<IDisplay> CreateDisplay(Platform::INativeWindow& window, bool no3D)
{
    std::unique_ptr<Platform::IDisplaySystem> system = window.CreateDisplaySystem();
    if (!system)
        return std::make_unique<HeadlessDisplay>();
    return std::make_unique<CDisplay>(std::move(system), no3D);
}
} // namespace Brantle::Graphics
