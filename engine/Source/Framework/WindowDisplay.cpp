// The window's display: showing, display modes and their fallbacks, and the
// frame with its recovery from device trouble.
#include "Framework/Window.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Framework/ApplicationMode.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/IDisplayModeStore.h"
#include "Framework/Message.h"
#include "Framework/ScreenSaver.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/IDisplay.h"
#include "Graphics/IScreen.h"
#include "Graphics/Image.h"
#include "Graphics/NativeWindowDisplay.h"
#include "Graphics/RenderState.h"
#include "Platform/Clock.h"
#include "Platform/Debugger.h"
#include "Platform/HeapMemory.h"

#include <cstdio>

namespace Brantle
{
namespace
{
// Failed frames in a row that are simply lost before the window falls back.
constexpr int FramesLostBeforeFallBack = 5;
// How long a frame waits while another program holds the screen.
constexpr std::uint32_t ExclusiveModeWaitMs = 50;
// A picture's texture not drawn for about five seconds is let go (made again
// when next drawn); the textures are looked over about once a second, and the
// heap is trimmed on every other look.
constexpr std::uint64_t TextureIdleFrames = 250;
// Idle frames of a texture the frame just drawn did not use.
constexpr std::uint64_t NotInLastFrame = 2;
constexpr int TextureSweepFrames = 50;
constexpr int SweepsPerHeapTrim = 2;
// The frame-rate text's colours (16-bit: black on white).
constexpr std::uint32_t FrameRateBackground = 0;
constexpr std::uint32_t FrameRateForeground = 0xFFFF;

int DefaultDisplayMode()
{
    return Platform::WasDebuggerAttachedAtStart() ? DisplayModeWindowed : DisplayModeFullscreen;
}
} // namespace

void Window::Show()
{
    if (GetScreenSaverMode() == ScreenSaverRun)
        m_displayMode = DisplayModeFullscreen;
    if (m_displayMode == DisplayModeWindowed)
    {
        m_handle->Show();
        Application::GetInstance()->RequestRepaint();
    }
    ChangeDisplayMode(m_displayMode);
    // Showing a new top-level window activates it, whether or not the desktop
    // reports the focus.
    OnActivate(true);
    Log::Flush();
}

void Window::LoadDisplayMode(bool apply)
{
    int mode = 0;
    // A damaged record holds neither mode and counts as none.
    if (!m_displayModeStore->Load(mode) || (mode != DisplayModeWindowed && mode != DisplayModeFullscreen))
        mode = DefaultDisplayMode();
    if (!apply)
        m_displayMode = mode;
    else if (mode != m_displayMode)
        ChangeDisplayMode(mode);
}

void Window::SetDisplayMode(int mode)
{
    ChangeDisplayMode(mode);
    m_displayModeStore->Save(m_displayMode);
}

void Window::ChangeDisplayMode(int mode)
{
    if (Application::GetInstance()->IsShuttingDown() || m_destroyed)
        return;
    m_displayMode = mode;
    for (;;)
    {
        try
        {
            RebuildDisplay();
            Log::Flush();
            break;
        }
        catch (const com_error& error)
        {
            LogException(error);
            if (static_cast<std::int32_t>(error.GetHResult()) == Graphics::DDERR_NOPALETTEATTACHED)
                throw engine_error(__FILE__, __LINE__, "This application cannot be run in 256 color mode.");
            if (!FallBack())
                throw;
        }
        catch (const engine_error& error)
        {
            LogException(error);
            if (!FallBack())
                throw;
        }
    }
    SendToModes(Message(WindowModeChangeMessageName()));
    // The window may have shrunk without anything of it being exposed, and
    // would keep showing the last frame of the other mode.
    Application::GetInstance()->RequestRepaint();
    Application::GetInstance()->ResetTimers();
}

void Window::ReleaseDisplay()
{
    if (m_screenCanvas)
    {
        Graphics::DestroyCanvas(m_screenCanvas);
        m_screenCanvas = nullptr;
    }
    m_canvasProxy.SetTarget(nullptr);
    m_frameRateSurface.reset();
    m_display.reset();
}

void Window::RebuildDisplay()
{
    ReleaseDisplay();
    const bool no3D = Application::GetInstance()->IsNo3D();
    // Kept only once set up, so a failed set-up leaves no display behind.
    std::unique_ptr<Graphics::IDisplay> display =
        m_displayFactory ? m_displayFactory(*m_handle, no3D) : Graphics::CreateDisplay(*m_handle, no3D);
    if (m_displayMode == DisplayModeFullscreen)
    {
        m_handle->SetFullscreen(true);
        display->InitFullscreen(GetWidth(), GetHeight(), 32);
    }
    else
    {
        m_handle->SetFullscreen(false);
        display->InitWindowed(GetWidth(), GetHeight());
    }
    m_display = std::move(display);
    // The widest text it will hold sizes the frame-rate surface; without one
    // the frame rate is simply not shown.
    m_display->CreateSurfaceFromText(m_frameRateSurface, L"100UPS/100DPS", FrameRateBackground,
                                     FrameRateForeground);
    m_screenCanvas = m_display->CreateScreenCanvas(GetWidth(), GetHeight());
    m_canvasProxy.SetTarget(m_screenCanvas);
    m_display->ResetDeviceState();
}

bool Window::FallBack()
{
    Application* application = Application::GetInstance();
    if (!application->IsNo3D())
    {
        BRANTLE_LOG("Falling back to 2D\n");
        application->SetNo3D();
        return true;
    }
    if (m_displayMode == DisplayModeFullscreen)
    {
        BRANTLE_LOG("Falling back to Windowed Mode\n");
        // The window may manage 3D where full screen could not.
        application->ClearNo3D();
        m_displayMode = DisplayModeWindowed;
        return true;
    }
    return false;
}

void Window::LogException(const engine_error& error)
{
    BRANTLE_LOG("Exception\n");
    BRANTLE_LOG("\tFile:\t%s\n", error.GetFile());
    BRANTLE_LOG("\tLine:\t%d\n", error.GetLine());
    BRANTLE_LOG("\tMessage:\t%s\n", error.what());
}

void Window::Draw()
{
    if (!m_display || (m_handle && m_handle->IsMinimized()))
    {
        // Nothing can be drawn now; the window asks again when it is shown.
        Application::GetInstance()->ClearRepaintRequest();
        return;
    }
    try
    {
        DrawFrame();
    }
    catch (const com_error& error)
    {
        LogException(error);
        ++m_consecutiveFailures;
        const std::int32_t result = static_cast<std::int32_t>(error.GetHResult());
        if (result == Graphics::DDERR_SURFACELOST)
            RestoreSurfaces();
        else if (result == Graphics::DDERR_WRONGMODE)
            ChangeDisplayMode(m_displayMode);
        else if (m_consecutiveFailures > FramesLostBeforeFallBack)
        {
            if (!FallBack())
                throw;
            ChangeDisplayMode(m_displayMode);
        }
    }
}

void Window::DrawFrame()
{
    const std::int32_t level = m_display->TestCooperativeLevel();
    if (level < 0)
    {
        if (level == Graphics::DDERR_EXCLUSIVEMODEALREADYSET || level == Graphics::DDERR_NOEXCLUSIVEMODE)
        {
            // Another program holds the screen: wait for it without drawing.
            Platform::SleepMilliseconds(ExclusiveModeWaitMs);
            return;
        }
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(level), "TestCooperativeLevel failed");
    }

    m_display->Clear();
    Graphics::IScreen* screen = Graphics::QueryCanvas<Graphics::IScreen>(&m_canvasProxy);
    const std::int32_t begun = m_display->BeginScene();
    if (begun < 0)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(begun), "BeginScene failed");
    if (screen)
        screen->BeginFrame();

    DrawScreens();
    DrawOverlay();
    DrawCursor();
    if (screen)
        screen->EndFrame();
    DrawFrameRate();

    const std::int32_t presented = m_display->EndSceneAndPresent();
    if (presented < 0)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(presented), "EndScene failed");
    Application::GetInstance()->ClearRepaintRequest();
    m_consecutiveFailures = 0;
    ReleaseIdleTextures();
}

void Window::ReleaseIdleTextures()
{
    Graphics::Image::EndFrame();
    if (m_screenWentSinceFrame)
    {
        // What the frame just drawn did not use belonged to the screens that
        // went. Held for the usual idle time, one screen's textures after
        // another piled up while a player clicked through screens.
        m_screenWentSinceFrame = false;
        if (Graphics::Image::ReleaseIdleTextures(NotInLastFrame) > 0)
            Platform::ReleaseFreeHeapPages();
    }
    if (++m_framesSinceTextureSweep < TextureSweepFrames)
        return;
    m_framesSinceTextureSweep = 0;
    Graphics::Image::ReleaseIdleTextures(TextureIdleFrames);
    // Blocks freed amid the heap (textures, software OpenGL's shader builds, a
    // level's objects) keep their pages resident until it is trimmed.
    if (++m_sweepsSinceHeapTrim < SweepsPerHeapTrim)
        return;
    m_sweepsSinceHeapTrim = 0;
    Platform::ReleaseFreeHeapPages();
}

void Window::DrawScreens()
{
    if (m_modes.empty())
        return;
    // Down from the top to the highest opaque screen (the bottom one when
    // there is none, whatever its kind); the lowest modal screen passed on the
    // way gets the one dimming rectangle beneath it.
    std::size_t start = 0;
    const ApplicationMode* dimmed = nullptr;
    for (std::size_t i = m_modes.size() - 1; i > 0; --i)
    {
        const ModeDrawKind kind = m_modes[i]->GetDrawKind();
        if (kind == ModeDrawKind::Opaque)
        {
            start = i;
            break;
        }
        if (kind == ModeDrawKind::Modal)
            dimmed = m_modes[i];
    }

    const bool dims = m_display->UsesDirect3D();
    ApplicationMode* top = m_modes.back();
    for (std::size_t i = start; i < m_modes.size(); ++i)
    {
        ApplicationMode* mode = m_modes[i];
        if (mode == dimmed && dims)
            DrawDim();
        if (mode == top)
            mode->Draw();
        else
        {
            // Look-ups by name while a lower screen draws find its own objects.
            CurrentModeScope scope(mode);
            mode->Draw();
        }
    }
}

void Window::DrawDim()
{
    Graphics::PushRenderState(Graphics::GetRenderState());
    Graphics::DrawParams* params = Graphics::GetCurrentDrawParams();
    params->color = ColorF(0.0f, 0.0f, 0.0f, 0.5f);
    params->flags |= Graphics::DrawParams::Blend;
    Graphics::DrawFilledRect(*m_canvasProxy.GetBounds(), *params, Graphics::GetCurrentCanvas());
    Graphics::PopRenderState();
}

void Window::DrawCursor()
{
    if (m_useSystemCursor || !m_cursorImage || !m_mouseInside)
        return;
    Graphics::DrawImage(m_cursorImage, static_cast<float>(m_mouseX - m_cursorHotspotX),
                        static_cast<float>(m_mouseY - m_cursorHotspotY), *Graphics::GetCurrentDrawParams(),
                        Graphics::GetCurrentCanvas());
}

void Window::DrawFrameRate()
{
    if (!m_showFrameRate || !m_frameRateSurface)
        return;
    const Application* application = Application::GetInstance();
    char text[30];
    std::snprintf(text, sizeof text, "%iUPS/%iDPS", application->GetUpdatesPerSecond(),
                  application->GetDrawsPerSecond());
    if (m_frameRateSurface->DrawText(FromUtf8(text).c_str(), 0, 0, FrameRateBackground,
                                     FrameRateForeground) >= 0)
        m_display->BlitToBackBuffer(0, 0, m_frameRateSurface.get());
}

std::int32_t Window::RestoreSurfaces()
{
    if (!m_display)
        return 0;
    std::int32_t first = m_display->RestoreAllSurfaces();
    if (m_frameRateSurface)
    {
        const std::int32_t redrawn =
            m_frameRateSurface->DrawText(L"FOO", 0, 0, FrameRateBackground, FrameRateForeground);
        if (first >= 0)
            first = redrawn;
    }
    return first < 0 ? first : 0;
}
} // namespace Brantle
