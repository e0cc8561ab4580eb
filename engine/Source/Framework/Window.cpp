// The window's life, its screen stack and its input. The display, the
// display modes and drawing are in WindowDisplay.cpp.
#include "Framework/Window.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/IDisplayModeStore.h"
#include "Framework/ProfileDisplayModeStore.h"
#include "Framework/ScreenSaver.h"
#include "Graphics/DisplayDevices.h"
#include "Graphics/IDisplay.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextureContainer.h"
#include "Platform/HeapMemory.h"
#include "Platform/KeyboardState.h"
#include "Platform/VirtualKeys.h"

#include <algorithm>
#include <unordered_set>

namespace Brantle
{
namespace
{
Window::Backend MakeBackend(Window::NativeWindowFactory factory)
{
    Window::Backend backend;
    backend.nativeWindow = factory;
    return backend;
}

bool IsScreenSaver()
{
    return GetScreenSaverMode() == ScreenSaverRun;
}

// The frame-rate key's slow motion: two updates a second of 0.04 s each.
constexpr float SlowMotionRate = 2.0f;
constexpr float SlowMotionStep = 0.04f;
// Updates that still run after the window lost the focus.
constexpr int UpdatesAfterDeactivation = 2;

// While a key event is handed on, its modifiers are the ones a text field
// types with: by then SDL's own state may be that of a later key.
class KeyEventModifiersScope
{
public:
    explicit KeyEventModifiersScope(const Platform::KeyModifiers& modifiers)
    {
        Platform::SetKeyEventModifiers(&modifiers);
    }
    ~KeyEventModifiersScope() { Platform::SetKeyEventModifiers(nullptr); }
    KeyEventModifiersScope(const KeyEventModifiersScope&) = delete;
    KeyEventModifiersScope& operator=(const KeyEventModifiersScope&) = delete;
};
} // namespace

Window::Window() : Window(Backend{}) {}

Window::Window(NativeWindowFactory factory) : Window(MakeBackend(factory)) {}

Window::Window(const Backend& backend)
    : m_factory(backend.nativeWindow), m_displayFactory(backend.display),
      m_displayModeStore(backend.displayModeStore ? backend.displayModeStore
                                                  : &ProfileDisplayModeStore::Get()),
      m_listenerToken(std::make_shared<Window*>(this))
{
    Graphics::SetScreenCanvas(&m_canvasProxy);
    ObjectDatabase::SetCurrentModeSource([this]() -> ObjectDatabase* { return GetTopMode(); });
    LoadDisplayMode(false);
    // The profiles keep their listeners for the whole run; once the window is
    // gone the listener does nothing.
    std::weak_ptr<Window*> token = m_listenerToken;
    m_displayModeStore->AddChangeListener(
        [token]()
        {
            if (std::shared_ptr<Window*> window = token.lock())
                (*window)->LoadDisplayMode(true);
        });
}

void Window::DeleteScreens()
{
    std::unordered_set<ApplicationMode*> deleted;
    while (!m_modes.empty())
    {
        ApplicationMode* mode = m_modes.back();
        {
            CurrentModeScope scope(mode);
            mode->Deactivate();
            mode->Exit();
        }
        m_modes.pop_back();
        deleted.insert(mode);
        delete mode;
    }
    // Queued screens were never entered, so they get no hooks; a screen may
    // be queued twice or be on the stack as well, and is deleted once.
    for (const PendingChange& change : m_pending)
        if (change.mode && deleted.insert(change.mode).second)
            delete change.mode;
    m_pending.clear();
}

Window::~Window()
{
    m_listenerToken.reset();
    ReleaseDisplay();

    DeleteScreens();

    ObjectDatabase::SetCurrentModeSource(nullptr);
    if (Graphics::GetScreenCanvas() == &m_canvasProxy)
        Graphics::SetScreenCanvas(nullptr);
    Graphics::FreeDeviceList();
}

std::wstring Window::GetTitle() const
{
    return Application::GetInstance()->GetTitle();
}

void Window::Create()
{
    m_handle = m_factory(GetTitle(), GetWidth(), GetHeight());
}

void Window::Close()
{
    if (m_handle)
        m_handle->PostClose();
}

ApplicationMode* Window::GetTopMode() const
{
    return m_modes.empty() ? nullptr : m_modes.back();
}

ApplicationMode* Window::GetCurrentMode() const
{
    if (ObjectDatabase* current = CurrentModeScope::GetOverride())
        return dynamic_cast<ApplicationMode*>(current);
    return GetTopMode();
}

void Window::RequestModeChange(ApplicationMode* mode, int operation)
{
    const bool needsMode =
        operation == ModeChangeReplace || operation == ModeChangePush || operation == ModeChangePopTo;
    if (operation < ModeChangeReplace || operation > ModeChangePop || (needsMode && !mode))
    {
        // Nothing sensible can be queued; the window still owns what it was given.
        BRANTLE_LOG("Window: screen change %d %s ignored\n", operation,
                    mode ? "with a screen" : "without a screen");
        const bool held = std::find(m_modes.begin(), m_modes.end(), mode) != m_modes.end() ||
                          std::any_of(m_pending.begin(), m_pending.end(),
                                      [mode](const PendingChange& change) { return change.mode == mode; });
        if (mode && !held)
            delete mode;
        return;
    }
    m_pending.push_back(PendingChange{mode, operation});
}

void Window::PopMode(ApplicationMode*& activeTop)
{
    ApplicationMode* top = m_modes.back();
    if (top == activeTop)
    {
        top->Deactivate();
        activeTop = nullptr;
    }
    top->Exit();
    // Off the stack before deletion, so nothing finds the screen while it goes.
    m_modes.pop_back();
    delete top;
    ++m_screensDeleted;
}

void Window::Update(float dt)
{
    if (m_deactivateCountdown > 0 && --m_deactivateCountdown == 0)
        m_active = false;

    ApplicationMode* activeTop = GetTopMode();
    const std::size_t screensBefore = m_screensDeleted;
    const bool screensChange = !m_pending.empty();
    // Hooks may queue further changes; they are applied in this same pass.
    while (!m_pending.empty())
    {
        const PendingChange change = m_pending.front();
        m_pending.pop_front();
        switch (change.operation)
        {
        case ModeChangeReplace:
            if (!m_modes.empty())
                PopMode(activeTop);
            m_modes.push_back(change.mode);
            change.mode->Enter();
            break;
        case ModeChangePush:
            if (!m_modes.empty() && m_modes.back() == activeTop)
            {
                activeTop->Deactivate();
                activeTop = nullptr;
            }
            m_modes.push_back(change.mode);
            change.mode->Enter();
            break;
        case ModeChangePopTo:
            while (!m_modes.empty() && m_modes.back() != change.mode)
                PopMode(activeTop);
            if (m_modes.empty())
            {
                m_modes.push_back(change.mode);
                change.mode->Enter();
            }
            break;
        case ModeChangePop:
        {
            ApplicationMode* popped = GetTopMode();
            if (popped)
                PopMode(activeTop);
            // The screen passed along is the window's too; it is deleted
            // unless it is the one just popped or is still held elsewhere.
            ApplicationMode* passed = change.mode;
            const bool held =
                passed == popped || std::find(m_modes.begin(), m_modes.end(), passed) != m_modes.end() ||
                std::any_of(m_pending.begin(), m_pending.end(),
                            [passed](const PendingChange& other) { return other.mode == passed; });
            if (passed && !held)
            {
                delete passed;
                ++m_screensDeleted;
            }
            break;
        }
        default:
            break;
        }
    }
    // A screen that went took its pictures and movie frames with it.
    if (m_screensDeleted != screensBefore)
    {
        Platform::ReleaseFreeHeapPages();
        m_screenWentSinceFrame = true;
    }
    // What the screens logged on their way in reaches the file at once: the
    // log then tells where a game that hangs or is killed stood.
    if (screensChange)
        Log::Flush();

    ApplicationMode* top = GetTopMode();
    if (!top)
        return;
    if (top != activeTop)
        top->Activate();
    top->Update(dt);
}

void Window::SendToModes(const Message& message)
{
    // By index from the top: handlers may queue changes but never touch the stack.
    for (std::size_t i = m_modes.size(); i-- > 0;)
        m_modes[i]->SendMessage(message);
}

void Window::WndProc(const Platform::WindowEvent& event)
{
    using Type = Platform::WindowEvent::Type;
    switch (event.type)
    {
    case Type::Close:
        OnClose();
        break;
    case Type::Activate:
        OnActivate(true);
        break;
    case Type::Deactivate:
        OnActivate(false);
        break;
    case Type::Expose:
        // A window shown again may have another size than when it was hidden.
        if (m_display)
            m_display->UpdateScreenRect();
        Application::GetInstance()->RequestRepaint();
        break;
    case Type::Move:
        if (m_display)
            m_display->UpdateScreenRect();
        // A resized window shows the scene at another place.
        Application::GetInstance()->RequestRepaint();
        break;
    case Type::Maximize:
        // Maximising a window means full screen; a full screen stays as it is.
        if (m_displayMode == DisplayModeWindowed)
            SetDisplayMode(DisplayModeFullscreen);
        break;
    case Type::KeyDown:
    case Type::KeyUp:
    {
        const KeyEventModifiersScope scope(event.modifiers);
        OnKey(event.virtualKey, event.type == Type::KeyDown, event.repeat);
        break;
    }
    case Type::SysKeyDown:
    case Type::SysKeyUp:
    {
        const KeyEventModifiersScope scope(event.modifiers);
        OnSysKey(event.virtualKey, event.type == Type::SysKeyDown, event.repeat);
        break;
    }
    case Type::Text:
    {
        const KeyEventModifiersScope scope(event.modifiers);
        OnText(event.text);
        break;
    }
    case Type::MouseMove:
        OnMouseMove(event.x, event.y);
        break;
    case Type::MouseLeave:
        OnMouseLeave();
        break;
    case Type::LButtonDown:
        OnLButtonDown(event.x, event.y);
        break;
    case Type::LButtonUp:
        OnLButtonUp(event.x, event.y);
        break;
    case Type::RButtonDown:
        OnRButtonDown(event.x, event.y);
        break;
    case Type::RButtonUp:
        OnRButtonUp(event.x, event.y);
        break;
    default:
        break;
    }
}

void Window::OnActivate(bool active)
{
    if (IsScreenSaver() && !active)
    {
        DestroyPlatformWindow();
        return;
    }
    if (active)
    {
        m_active = true;
        m_deactivateCountdown = 0;
    }
    else
        m_deactivateCountdown = UpdatesAfterDeactivation;
    UpdateCursorVisibility();
}

void Window::OnKey(int virtualKey, bool down, bool)
{
    if (IsScreenSaver())
    {
        DestroyPlatformWindow();
        return;
    }
    if (down)
    {
        Application* application = Application::GetInstance();
        switch (virtualKey)
        {
        case VK_F2:
            if (application->IsCheatEnabled())
            {
                if (application->IsSlowMotion())
                    application->ResetUpdateRate();
                else
                {
                    application->SetUpdateRate(SlowMotionRate);
                    application->SetUpdateStep(SlowMotionStep);
                }
            }
            break;
        case VK_F3:
            m_showFrameRate = !m_showFrameRate;
            break;
        case VK_F7:
            Graphics::TextureContainer::DumpStatistics(false);
            break;
        case VK_F8:
            BRANTLE_LOG("Invalidating all textures.\n");
            Graphics::TextureContainer::InvalidateAll();
            break;
        case VK_F9:
            Graphics::TextureContainer::DumpStatistics(true);
            break;
        default:
            break;
        }
    }
    if (ApplicationMode* top = GetTopMode())
    {
        if (down)
            top->KeyDown(virtualKey);
        else
            top->KeyUp(virtualKey);
    }
}

void Window::OnSysKey(int virtualKey, bool down, bool repeat)
{
    if (IsScreenSaver())
    {
        DestroyPlatformWindow();
        return;
    }
    // Alt+Enter is the window's alone: a screen taking it for Enter would
    // also confirm its dialog. A held Alt+Enter repeats; one press switches once.
    if (virtualKey == VK_RETURN)
    {
        if (down && !repeat)
            SetDisplayMode(m_displayMode == DisplayModeWindowed ? DisplayModeFullscreen
                                                                : DisplayModeWindowed);
        return;
    }
    if (ApplicationMode* top = GetTopMode())
    {
        if (down)
            top->KeyDown(virtualKey);
        else
            top->KeyUp(virtualKey);
    }
}

void Window::OnText(const std::wstring& text)
{
    // The screen saver ended on the key down that typed it.
    if (IsScreenSaver())
        return;
    if (ApplicationMode* top = GetTopMode())
        top->TextInput(text);
}

void Window::OnMouseMove(int x, int y)
{
    m_mouseX = std::max(x, 0);
    m_mouseY = std::max(y, 0);
    if (!m_mouseInside)
    {
        m_mouseInside = true;
        if (m_handle)
            m_handle->TrackMouseLeave();
    }
    UpdateCursorVisibility();
    if (ApplicationMode* top = GetTopMode())
        top->MouseMove(m_mouseX, m_mouseY);
}

void Window::OnMouseLeave()
{
    m_mouseInside = false;
    if (ApplicationMode* top = GetTopMode())
        top->MouseLeave();
}

void Window::OnLButtonDown(int x, int y)
{
    if (IsScreenSaver())
        DestroyPlatformWindow();
    else if (ApplicationMode* top = GetTopMode())
        top->MouseDown(MouseButton::Left, x, y);
}

void Window::OnLButtonUp(int x, int y)
{
    if (IsScreenSaver())
        DestroyPlatformWindow();
    else if (ApplicationMode* top = GetTopMode())
        top->MouseUp(MouseButton::Left, x, y);
}

void Window::OnRButtonDown(int x, int y)
{
    if (IsScreenSaver())
        DestroyPlatformWindow();
    else if (ApplicationMode* top = GetTopMode())
        top->MouseDown(MouseButton::Right, x, y);
}

void Window::OnRButtonUp(int x, int y)
{
    if (IsScreenSaver())
        DestroyPlatformWindow();
    else if (ApplicationMode* top = GetTopMode())
        top->MouseUp(MouseButton::Right, x, y);
}

bool Window::SendConfirmClose(bool heedCancel)
{
    ConfirmCloseMessage message;
    for (std::size_t i = m_modes.size(); i-- > 0;)
    {
        m_modes[i]->SendMessage(message);
        if (heedCancel && message.IsCancelled())
            return false;
    }
    return true;
}

void Window::OnClose()
{
    if (!SendConfirmClose(true))
        return;
    if (!Application::GetInstance()->CanClose())
        return;
    if (m_displayMode == DisplayModeFullscreen)
        ChangeDisplayMode(DisplayModeWindowed);
    DestroyPlatformWindow();
}

void Window::OnQuit()
{
    if (!m_destroyed)
        SendConfirmClose(false);
}

void Window::DestroyPlatformWindow()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // The display draws into the platform window, so it goes first.
    ReleaseDisplay();
    if (m_handle)
        m_handle->Destroy();
}

void Window::SetCursorImage(Graphics::Image* image, const Vector2<float>& hotspot)
{
    m_cursorImage = image;
    m_cursorHotspotX = static_cast<int>(hotspot.x);
    m_cursorHotspotY = static_cast<int>(hotspot.y);
}

void Window::SetUseSystemCursor(bool use)
{
    m_useSystemCursor = use;
    UpdateCursorVisibility();
}

void Window::UpdateCursorVisibility()
{
    if (m_handle && !m_destroyed)
        m_handle->ShowCursor(m_useSystemCursor || !m_active);
}

InternedName Window::WindowModeChangeMessageName()
{
    // Not cached: names die with the table at shutdown.
    return InternedName("WindowModeChange");
}
} // namespace Brantle
