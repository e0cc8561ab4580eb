#include "Framework/Window.h"

#include "Base/Log.h"
#include "Framework/Application.h"

namespace Brantle
{
Window::Window() : m_factory(&Platform::CreateSdlWindow) {}

Window::Window(NativeWindowFactory factory) : m_factory(factory) {}

Window::~Window() = default;

std::wstring Window::GetTitle() const
{
    return Application::GetInstance()->GetTitle();
}

void Window::Create()
{
    m_handle = m_factory(GetTitle(), GetWidth(), GetHeight());
}

void Window::Show()
{
    m_handle->Show();
    // Showing a new top-level window activates it, whether or not the desktop
    // reports the focus.
    OnActivate(true);
    Log::Flush();
}

void Window::Close()
{
    if (m_handle)
        m_handle->PostClose();
}

void Window::Update(float)
{
    if (m_deactivateCountdown > 0 && --m_deactivateCountdown == 0)
        m_active = false;
}

void Window::Draw()
{
    if (m_handle)
        m_handle->Present();
    Application::GetInstance()->ClearRepaintRequest();
}

void Window::WndProc(const Platform::WindowEvent& event)
{
    switch (event.type)
    {
    case Platform::WindowEvent::Type::Close:
        OnClose();
        break;
    case Platform::WindowEvent::Type::Activate:
        OnActivate(true);
        break;
    case Platform::WindowEvent::Type::Deactivate:
        OnActivate(false);
        break;
    case Platform::WindowEvent::Type::Expose:
        Application::GetInstance()->RequestRepaint();
        break;
    default:
        break;
    }
}

void Window::OnActivate(bool active)
{
    if (active)
    {
        m_active = true;
        m_deactivateCountdown = 0;
    }
    else
        m_deactivateCountdown = 2; // two more updates run before the loop stops ticking
}

void Window::OnClose()
{
    if (Application::GetInstance()->CanClose() && m_handle)
        m_handle->Destroy();
}
} // namespace Brantle
