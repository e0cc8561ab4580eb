#include "Platform/HeadlessWindow.h"

namespace Brantle::Platform
{
void HeadlessWindow::Destroy()
{
    m_destroyed = true;
    Push(WindowEvent::Type::Quit);
}

void HeadlessWindow::PostClose()
{
    if (!m_destroyed)
        Push(WindowEvent::Type::Close);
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
    m_events.push_back(event);
}

void HeadlessWindow::SetScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}
} // namespace Brantle::Platform
