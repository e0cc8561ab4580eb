// The game's window: 800 x 600 with the game's icon. Beyond the engine's window
// it
// - is where the profile's cursor choice (CustomCursorSetting) switches
//   between the system cursor and the drawn one;
// - keeps running in the background: once activated it stays active, so the
//   game goes on updating and drawing; losing or regaining the focus pauses
//   or resumes the sound and is announced through the activation signal (the
//   play screen pauses on it);
// - stops drawing while a movie plays: SuppressRedraw and AllowRedraw come in
//   pairs from the movie players, and while the count is not 0 no screen is
//   drawn. The top window cover (a playing movie) fills the client area
//   instead; without a cover no frame is drawn at all. The drawn cursor and
//   the frame-rate text stay on top of a cover;
// - while the top cover takes input, mouse buttons and keys end there and
//   never reach the screens (mouse moves still do, so the drawn cursor
//   follows; system keys such as Alt+Enter still work). In screen-saver mode
//   every key and click still closes the window.
//
// UI thread only.
#pragma once

#include "Framework/Window.h"

#include <memory>
#include <vector>

namespace Brantle
{
class IFileSystem;
}

namespace Quillbeck
{
class ActivationSignal;
class IWindowCover;

class GameWindow : public Brantle::Window
{
public:
    // The base name of the icon image among the data files.
    static constexpr const wchar_t* IconImageName = L"WindowIcon64";

    // The SDL window, with the icon from the application's file system.
    GameWindow();
    // On the given backend (tests use the headless one); no icon is set.
    explicit GameWindow(const Backend& backend);
    // Destroys the activation signal (disconnecting its handlers), then the
    // engine's window with its screens.
    ~GameWindow() override;

    // The application's window as a GameWindow; null without an application,
    // before its window exists, or when it is another kind of window.
    static GameWindow* Get();

    // Nothing while the redraw is suppressed and no cover is shown.
    void Draw() override;
    int GetWidth() const override { return 800; }
    int GetHeight() const override { return 600; }
    // The engine's handling, then activation changes of the application go to
    // OnActivateApp.
    void WndProc(const Brantle::Platform::WindowEvent& event) override;
    // The engine's handling, then the window stays active (it keeps ticking
    // in the background), then the signal with the new state.
    void OnActivate(bool active) override;
    void OnKey(int virtualKey, bool down, bool repeat) override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnRButtonDown(int x, int y) override;
    void OnRButtonUp(int x, int y) override;

    // Pauses all sound output (false) or starts it again (true).
    void OnActivateApp(bool active);
    ActivationSignal& GetActivationSignal() { return *m_activationSignal; }

    void SuppressRedraw() { ++m_suppressRedrawCount; }
    void AllowRedraw() { --m_suppressRedrawCount; }
    int GetSuppressRedrawCount() const { return m_suppressRedrawCount; }

    // Lays cover on top of the others (moving it there when it is already
    // shown). The window does not own it; the cover removes itself before it
    // goes.
    void AddCover(IWindowCover* cover);
    void RemoveCover(IWindowCover* cover);
    // The cover on top, or null.
    IWindowCover* GetTopCover() const { return m_covers.empty() ? nullptr : m_covers.back(); }

    // Sets the window's icon from the image IconImageName of files; a missing
    // image is logged by the image loader and leaves the desktop's default.
    static void SetIconFromData(Brantle::Platform::INativeWindow& window, Brantle::IFileSystem* files);

protected:
    void DrawScreens() override;

private:
    // The top cover swallows buttons and keys.
    bool IsInputCovered() const;

    int m_suppressRedrawCount = 0;
    std::unique_ptr<ActivationSignal> m_activationSignal;
    // Bottom first.
    std::vector<IWindowCover*> m_covers;
};
} // namespace Quillbeck
