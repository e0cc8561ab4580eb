/*
 * Keeps events in a first-in, first-out queue that Push fills and PollEvent empties one at a time,
 * and records each window call in fields tests read back.
 */
#include "Platform/HeadlessWindow.h"

#include "Platform/IDisplaySystem.h"

namespace Brantle::Platform
{
void HeadlessWindow::Destroy()
{
    // The flag is set before Quit is queued, so a later PostClose queues no Close after it.
    m_destroyed = true;
    Push(WindowEvent::Type::Quit);
}

void HeadlessWindow::PostClose()
{
    if (!m_destroyed)
        Push(WindowEvent::Type::Close);
}

void HeadlessWindow::SetFullscreen(bool fullscreen)
{
    m_fullscreen = fullscreen;
    m_shown = true;
}

std::unique_ptr<IDisplaySystem> HeadlessWindow::CreateDisplaySystem()
{
    return nullptr;
}

bool HeadlessWindow::PollEvent(WindowEvent& event)
{
    if (m_events.empty())
        return false;
    event = m_events.front();
    m_events.pop_front();
    return true;
}

void HeadlessWindow::GetScreenSize(int& width, int& height)
{
    width = m_screenWidth;
    height = m_screenHeight;
}

void HeadlessWindow::Push(WindowEvent::Type type)
{
    WindowEvent event;
    event.type = type;
    Push(event);
}

void HeadlessWindow::Push(const WindowEvent& event)
{
    m_events.push_back(event);
}

void HeadlessWindow::SetScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}
} // namespace Brantle::Platform
