/*
 * Adapts the engine's window for the game. The default backend's native-window factory creates the
 * SDL window and sets its icon. Draw and DrawScreens honour the redraw suppression count and show
 * the top cover in place of the screens. The button and key handlers pass input to the engine only
 * while no cover takes it. Activation is split in two: OnActivate fires the activation signal, and
 * WndProc's application activation pauses or resumes sound. The destructor undoes the cursor hook
 * and the covers before the engine's window goes.
 */
#include "Foundation/GameWindow.h"

#include "Foundation/ActivationSignal.h"
#include "Foundation/CustomCursorSetting.h"
#include "Foundation/IWindowCover.h"

#include "Audio/BASSSoundManager.h"
#include "Framework/Application.h"
#include "Framework/ScreenSaver.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/RenderState.h"

#include <algorithm>
#include <stdexcept>

namespace Quillbeck
{
namespace
{
std::unique_ptr<Brantle::Platform::INativeWindow> CreateGameNativeWindow(const std::wstring& title, int width,
                                                                         int height)
{
    std::unique_ptr<Brantle::Platform::INativeWindow> window =
        Brantle::Platform::CreateSdlWindow(title, width, height);
    // The file system may be null, in which case SetIconFromData returns and no icon is set.
    GameWindow::SetIconFromData(*window, Brantle::Application::GetFileSystem());
    return window;
}

Brantle::Window::Backend GameBackend()
{
    Brantle::Window::Backend backend;
    // Only the native-window factory is replaced; the rest of the backend keeps its defaults.
    backend.nativeWindow = &CreateGameNativeWindow;
    return backend;
}

bool IsScreenSaver()
{
    return Brantle::GetScreenSaverMode() == Brantle::ScreenSaverRun;
}
} // namespace

// Delegates so both constructors share one setup.
GameWindow::GameWindow() : GameWindow(GameBackend()) {}

GameWindow::GameWindow(const Backend& backend)
    : Window(backend), m_activationSignal(std::make_unique<ActivationSignal>())
{
    // The lambda captures this; it is reset to null in the destructor so the cursor setting never
    // calls a destroyed window.
    CustomCursorSetting::SetCursorSwitch([this](bool useSystemCursor)
                                         { SetUseSystemCursor(useSystemCursor); });
}

GameWindow::~GameWindow()
{
    // While this is still the game window: a movie screen takes its cover away as it goes.
    DeleteScreens();
    // A cover still here (a player no screen owned) must not reach back into
    // a window half gone.
    for (IWindowCover* cover : std::vector<IWindowCover*>(m_covers))
        cover->OnWindowGone();
    m_covers.clear();
    CustomCursorSetting::SetCursorSwitch(nullptr);
    m_activationSignal.reset();
}

GameWindow* GameWindow::Get()
{
    try
    {
        // dynamic_cast also yields null when the window is null or of another type.
        return dynamic_cast<GameWindow*>(Brantle::Application::GetWindow());
    }
    catch (const std::runtime_error&)
    {
        return nullptr; // no application
    }
}

void GameWindow::SetIconFromData(Brantle::Platform::INativeWindow& window, Brantle::IFileSystem* files)
{
    if (!files)
        return;
    std::unique_ptr<Brantle::Graphics::Image> icon =
        Brantle::Graphics::ImageManager::LoadImage(files, IconImageName, false);
    if (icon)
        window.SetIcon(icon->GetWidth(), icon->GetHeight(), icon->GetPixels());
}

void GameWindow::Draw()
{
    // Only when suppressed with no cover is nothing drawn; with a cover the engine's drawing runs
    // and DrawScreens paints the cover.
    if (m_suppressRedrawCount != 0 && m_covers.empty())
    {
        // A paint request must not keep the loop busy while nothing may be drawn.
        Brantle::Application::GetInstance()->ClearRepaintRequest();
        return;
    }
    Window::Draw();
}

void GameWindow::DrawScreens()
{
    // Not suppressed, or suppressed without a cover: the screens draw normally.
    if (m_suppressRedrawCount == 0 || m_covers.empty())
    {
        Window::DrawScreens();
        return;
    }
    using namespace Brantle::Graphics;
    PushRenderState(GetRenderState());
    DrawParams* params = GetCurrentDrawParams();
    // Only the top cover is drawn; covers below it stay hidden.
    IWindowCover* cover = m_covers.back();
    params->color = cover->GetCoverColor();
    // Full alpha with blending off, so the fill hides everything whatever alpha the cover colour
    // carries.
    params->color.a = 1.0f;
    params->flags &= ~DrawParams::Blend;
    DrawFilledRect(*GetCanvas()->GetBounds(), *params, GetCurrentCanvas());
    if (Image* image = cover->GetCoverImage())
    {
        // An opaque white tint, drawn at (0, 0).
        params->color = Brantle::ColorF(1.0f, 1.0f, 1.0f, 1.0f);
        params->halign = 0;
        params->valign = 0;
        DrawImage(image, 0.0f, 0.0f, *params, GetCurrentCanvas());
    }
    // Restores the state pushed at the start, so the changed colour, flags and alignment do not
    // reach later drawing.
    PopRenderState();
}

void GameWindow::WndProc(const Brantle::Platform::WindowEvent& event)
{
    using Type = Brantle::Platform::WindowEvent::Type;
    // The engine handles the event first; the application activation follows it.
    Window::WndProc(event);
    // The desktop tells one window's focus, which is the application's here.
    if (event.type == Type::Activate || event.type == Type::Deactivate)
        OnActivateApp(event.type == Type::Activate);
}

void GameWindow::OnActivate(bool active)
{
    Window::OnActivate(active);
    SetDeactivateCountdown(0);
    (*m_activationSignal)(active);
}

void GameWindow::OnActivateApp(bool active)
{
    Brantle::BASSSoundManager::SetActive(active);
}

bool GameWindow::IsInputCovered() const
{
    // In screen-saver run mode nothing counts as covered, so keys and clicks still reach the
    // engine.
    return !IsScreenSaver() && !m_covers.empty() && m_covers.back()->TakesInput();
}

void GameWindow::OnKey(int virtualKey, bool down, bool repeat)
{
    if (!IsInputCovered())
        Window::OnKey(virtualKey, down, repeat);
}

void GameWindow::OnLButtonDown(int x, int y)
{
    if (!IsInputCovered())
        Window::OnLButtonDown(x, y);
}

void GameWindow::OnLButtonUp(int x, int y)
{
    if (!IsInputCovered())
        Window::OnLButtonUp(x, y);
}

void GameWindow::OnRButtonDown(int x, int y)
{
    if (!IsInputCovered())
        Window::OnRButtonDown(x, y);
}

void GameWindow::OnRButtonUp(int x, int y)
{
    if (!IsInputCovered())
        Window::OnRButtonUp(x, y);
}

void GameWindow::AddCover(IWindowCover* cover)
{
    if (!cover)
        return;
    // Removing first keeps each cover in the list once and moves a shown one to the top: [A, B]
    // with AddCover(A) becomes [B, A].
    RemoveCover(cover);
    m_covers.push_back(cover);
}

void GameWindow::RemoveCover(IWindowCover* cover)
{
    // Erase-remove drops every copy of cover; a cover not in the list, or null, changes nothing.
    m_covers.erase(std::remove(m_covers.begin(), m_covers.end(), cover), m_covers.end());
}
} // namespace Quillbeck
