/*
 * Hands a screen to the window's queued mode change, and deletes the screen itself when no window
 * can take ownership.
 */
#include "Foundation/ScreenChanges.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Window.h"

#include <stdexcept>

namespace Quillbeck
{
void QueueScreenChange(Brantle::ApplicationMode* screen, int operation)
{
    Brantle::Window* window = nullptr;
    try
    {
        // A runtime_error from GetWindow is treated like a null window.
        window = Brantle::Application::GetWindow();
    }
    catch (const std::runtime_error&)
    {
    }
    if (!window)
    {
        BRANTLE_LOG("QueueScreenChange: no window for screen change %d\n", operation);
        delete screen;
        return;
    }
    window->RequestModeChange(screen, operation);
}
} // namespace Quillbeck
