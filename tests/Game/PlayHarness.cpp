/*
 * Runs the game inside the test process and drives it step by step through its own window and
 * event handling. Start builds a HarnessApplication with a temporary XDG data home, a step clock
 * and a headless native window, optionally rendering into an SDL window, and brings up the first
 * screen. Each Step delivers queued events, moves the clock by 20 ms, updates, mixes one step of
 * sound and draws. Input methods turn calls into WindowEvents that are pushed onto the headless
 * window and delivered at once. A quit makes Stop run, after which GetWindow returns null and
 * further input is reported as a test failure.
 */
#include "Game/PlayHarness.h"

#include "Floor/GamePieceFactory.h"
#include "Foundation/GameApplication.h"
#include "Foundation/GameConstants.h"
#include "Foundation/GameWindow.h"
#include "Level/LevelManager.h"

#include "Engine/Graphics/PngWriter.h"
#include "Support/ScopedEnvironment.h"

#include "Audio/BASSSound.h"
#include "Audio/BASSSoundManager.h"
#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Base/TypeName.h"
#include "Framework/IBounds.h"
#include "Framework/IDisplayModeStore.h"
#include "Framework/IVisible.h"
#include "Framework/Object.h"
#include "Graphics/CDisplay.h"
#include "Graphics/Image.h"
#include "Graphics/NativeWindowDisplay.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioTypes.h"
#include "Platform/HeadlessWindow.h"
#include "Platform/IClock.h"
#include "Platform/IFileSystem.h"
#include "Platform/MessageBox.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace GameTest
{
namespace
{
using Brantle::Platform::WindowEvent;

// Fifty steps make a game second, so each Step moves the clock by 1000 / 50 = 20 ms. FramesPerStep
// is the mixer rate divided by the same 50, so one Mix call per step covers exactly that step's
// sound.
constexpr float StepsPerSecond = 50.0f;
// One step of sound at the mixer's rate.
constexpr std::size_t FramesPerStep = static_cast<std::size_t>(Brantle::Platform::kAudioOutputRate / 50);

// The loading screen's start-up groups, in its order.
const wchar_t* const StartupGroups[] = {L"resources-generic", L"Sounds", L"WildResources", L"Game"};

// Game time as the application's clock: each step moves it by one update, so
// the movies (timed by that clock) run with the steps.
class StepClock : public Brantle::Platform::IClock
{
public:
    // Time moves only through Step and Sleep, never with the wall clock, so two runs with the same
    // input see the same times.
    std::uint32_t GetMilliseconds() override { return now; }
    // A wait in game code returns at once, with the clock moved on by the time it asked for.
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }

    // Starts at 0 with every harness; as a uint32 it wraps after about 49.7 days of game time.
    std::uint32_t now = 0;
};

// The game runs in a window; a choice made during the test lives for the test only.
class WindowedModeStore : public Brantle::IDisplayModeStore
{
public:
    // Always succeeds, and it starts windowed, so a saved fullscreen choice on the machine is
    // never read.
    bool Load(int& mode) override
    {
        mode = m_mode;
        return true;
    }
    // Kept in the member only, so a mode change made during a test is gone with the harness;
    // listeners are never called.
    void Save(int mode) override { m_mode = mode; }
    void AddChangeListener(std::function<void()>) override {}

private:
    int m_mode = Brantle::DisplayModeWindowed;
};

// The display of an SDL window, which can hand out the frame it presents.
class CapturingDisplay : public Brantle::Graphics::IDisplay
{
public:
    // The three references point into PlayHarness::State: Screenshot raises the capture flag there
    // and reads the frame and width back from it.
    CapturingDisplay(std::unique_ptr<Brantle::Graphics::IDisplay> display, std::vector<std::uint32_t>& frame,
                     int& frameWidth, bool& capture)
        : m_display(std::move(display)), m_frame(frame), m_frameWidth(frameWidth), m_capture(capture)
    {
    }

    // Every member except EndSceneAndPresent forwards to the wrapped display unchanged.
    void InitFullscreen(int width, int height, int bits) override
    {
        m_display->InitFullscreen(width, height, bits);
    }
    void InitWindowed(int width, int height) override { m_display->InitWindowed(width, height); }
    bool UsesDirect3D() const override { return m_display->UsesDirect3D(); }
    Brantle::Graphics::ICanvas* CreateScreenCanvas(int width, int height) override
    {
        return m_display->CreateScreenCanvas(width, height);
    }
    void ResetDeviceState() override { m_display->ResetDeviceState(); }
    std::int32_t TestCooperativeLevel() override { return m_display->TestCooperativeLevel(); }
    std::int32_t RestoreAllSurfaces() override { return m_display->RestoreAllSurfaces(); }
    void UpdateScreenRect() override { m_display->UpdateScreenRect(); }
    void Clear() override { m_display->Clear(); }
    std::int32_t BeginScene() override { return m_display->BeginScene(); }
    std::int32_t EndSceneAndPresent() override
    {
        // Presenting does not keep the back buffer: it is read just before.
        if (m_capture)
        {
            // One capture per request: the flag drops before the read, so later presents do not
            // overwrite the frame.
            m_capture = false;
            int height = 0;
            // Only a CDisplay can read its back buffer. When the wrapped display is something
            // else, or the read fails, the frame is emptied, and Screenshot reports that as an
            // unreadable frame. The height is dropped because Screenshot derives it from the size
            // and the width.
            auto* display = dynamic_cast<Brantle::Graphics::CDisplay*>(m_display.get());
            if (!display || !display->ReadBackBuffer(m_frame, m_frameWidth, height))
                m_frame.clear();
        }
        return m_display->EndSceneAndPresent();
    }
    std::int32_t CreateSurfaceFromText(std::unique_ptr<Brantle::Graphics::IDisplaySurface>& out,
                                       const wchar_t* text, std::uint32_t background,
                                       std::uint32_t foreground) override
    {
        return m_display->CreateSurfaceFromText(out, text, background, foreground);
    }
    std::int32_t BlitToBackBuffer(int x, int y, Brantle::Graphics::IDisplaySurface* surface) override
    {
        return m_display->BlitToBackBuffer(x, y, surface);
    }

private:
    std::unique_ptr<Brantle::Graphics::IDisplay> m_display;
    std::vector<std::uint32_t>& m_frame;
    int& m_frameWidth;
    bool& m_capture;
};

// The temporary $XDG_DATA_HOME, in memory where the system offers it: the game
// saves atomically with fsync, and its first start writes some fifty files.
// A folder the caller gives is used as it is and kept.
class UserDataHome
{
public:
    UserDataHome() = default;
    // The error_code overload keeps a failed removal from throwing in a destructor; a folder the
    // caller named is kept.
    ~UserDataHome()
    {
        std::error_code error;
        if (!m_keep && !m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;

    // With a given folder the path is made absolute and created, and create_directories throws
    // when it cannot. Otherwise /dev/shm is used when it is a writable directory, else the system
    // temp folder.
    void Create(const std::filesystem::path& given)
    {
        if (!given.empty())
        {
            m_path = std::filesystem::absolute(given);
            m_keep = true;
            std::filesystem::create_directories(m_path);
            return;
        }
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error) || access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "quillbeck-play-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place in the string's buffer, which is why the
        // filled pattern becomes the path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("PlayHarness: cannot create a temporary folder in " + base.string());
        m_path = pattern;
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_keep = false;
};

// The dynamic type's demangled name with every namespace stripped after the last "::", e.g.
// "A::B::PlayScreen" gives "PlayScreen"; a name without "::" is returned whole.
std::string ShortClassName(const Brantle::ApplicationMode& mode)
{
    const std::string name = Brantle::DemangledTypeName(typeid(mode));
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Rounds half away from zero: 10.5 gives 11, -0.5 gives -1, 10.49 gives 10.
int ToPixel(float value)
{
    return static_cast<int>(std::lround(value));
}

// Keys under Alt (without Ctrl) come as system keys, as the desktop reports them.
bool IsSystemKey(const Brantle::Platform::KeyModifiers& modifiers)
{
    // Alt together with Ctrl is sent as an ordinary key.
    return modifiers.alt && !modifiers.control;
}
} // namespace

// The game's application with the harness's folders, seed, window and first screen.
class HarnessApplication : public Quillbeck::GameApplication
{
public:
    // The data folder serves as the executable folder that resources are found in, and the seed
    // fixes the game's randomness, so the same options replay the same game.
    HarnessApplication(const std::filesystem::path& dataFolder, std::uint32_t seed,
                       Brantle::Window::DisplayFactory display)
        : m_display(std::move(display))
    {
        SetExecutableFolder(dataFolder);
        SetRandomSeed(seed);
        // Several harnesses run one after another in one test program.
        KeepInternedNamesAtShutdown();
    }

    // The sound manager must be running without output before GameApplication::Init, or the game's
    // start would open a device.
    void Init(const std::wstring& commandLine) override
    {
        // Sound follows game time: the harness mixes each step itself, so the
        // sound manager starts without a device (GameApplication's start then
        // finds it running).
        Brantle::BASSSoundManager::InitWithoutOutput();
        GameApplication::Init(commandLine);
    }

    // The native window is always a HeadlessWindow, which Send and Quit rely on when they cast the
    // handle. Only the display varies: the factory wraps the SDL window once one exists.
    Brantle::Window* CreateWindow() override
    {
        Brantle::Window::Backend backend;
        backend.nativeWindow = [](const std::wstring&, int,
                                  int) -> std::unique_ptr<Brantle::Platform::INativeWindow>
        { return std::make_unique<Brantle::Platform::HeadlessWindow>(); };
        backend.display = m_display;
        backend.displayModeStore = &m_modeStore;
        return new Quillbeck::GameWindow(backend);
    }

protected:
    // The game starts on an empty screen; tests bring real screens in with Push.
    Brantle::ApplicationMode* CreateFirstScreen() override { return new EmptyMode; }

private:
    Brantle::Window::DisplayFactory m_display;
    WindowedModeStore m_modeStore;
};

// Everything one harness owns, held behind a pointer so that Stop can tear it down in order.
struct PlayHarness::State
{
    PlayHarnessOptions options;
    Brantle::Log::Capture log;
    UserDataHome xdgDataHome;
    Brantle::Testing::ScopedEnvironment environment;
    std::filesystem::path startFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path userDataFolder;
    std::filesystem::path profileFolder;
    StepClock clock;
    std::unique_ptr<HarnessApplication> application;
    // started turns true once the application exists; closed turns true once Shutdown has run, and
    // from then on GetWindow returns null.
    bool started = false;
    bool closed = false;
    // Counts completed steps only. Push, Start and the input methods update or draw without adding
    // to it.
    long long steps = 0;
    double lastUpdateSeconds = 0.0;
    double lastDrawSeconds = 0.0;
    // The real renderer's window, once frames go through it.
    std::unique_ptr<Brantle::Platform::INativeWindow> sdlWindow;
    // One-shot request read by CapturingDisplay at the next present.
    bool capture = false;
    // Pixels row by row, frameWidth per row; empty when the last read failed.
    std::vector<std::uint32_t> frame;
    int frameWidth = 0;
};

// A throwing constructor runs no destructor, so a partial start is torn down here before the error
// goes on.
PlayHarness::PlayHarness(PlayHarnessOptions options) : m_state(std::make_unique<State>())
{
    m_state->options = std::move(options);
    try
    {
        Start();
    }
    catch (...)
    {
        Stop();
        throw;
    }
}

// Stop can run twice: Shutdown is guarded by closed, and the resets do nothing on empty pointers.
PlayHarness::~PlayHarness()
{
    Stop();
}

// The data home and XDG_DATA_HOME are set before the application exists, because the user data
// path it reports comes from them. started is set before Init, so a throwing Init still gets
// Shutdown from Stop.
void PlayHarness::Start()
{
    State& state = *m_state;
    state.xdgDataHome.Create(state.options.userDataHome);
    state.environment.Set("XDG_DATA_HOME", state.xdgDataHome.Path().string());
    state.startFolder = std::filesystem::current_path();
    state.dataFolder = state.options.dataFolder.empty() ? std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data"
                                                        : std::filesystem::absolute(state.options.dataFolder);
    Brantle::Platform::KeepMessageBoxesOffScreen(true);

    // Called whenever the window builds a display. Without an SDL window it draws into the
    // headless window; with one it returns a CapturingDisplay over that window. A display mode
    // change after Screenshot creates the SDL window therefore switches rendering there.
    auto display = [&state](Brantle::Platform::INativeWindow& window,
                            bool no3D) -> std::unique_ptr<Brantle::Graphics::IDisplay>
    {
        if (!state.sdlWindow)
            return Brantle::Graphics::CreateDisplay(window, no3D);
        return std::make_unique<CapturingDisplay>(Brantle::Graphics::CreateDisplay(*state.sdlWindow, no3D),
                                                  state.frame, state.frameWidth, state.capture);
    };
    // With a real display the SDL window exists before the application, so even the first display
    // goes through capture.
    if (state.options.realDisplay)
    {
        state.sdlWindow = Brantle::Platform::CreateSdlWindow(L"Quillbeck play harness", 800, 600);
        state.sdlWindow->Show();
    }
    state.application = std::make_unique<HarnessApplication>(state.dataFolder, state.options.seed, display);
    state.application->SetClock(&state.clock);
    state.started = true;
    // Read from the application before Init so that a profile can be written into it below.
    state.userDataFolder = Brantle::ToUtf8(state.application->GetUserDataPath());

    // A returning player: the profile is there, and current, before the game starts.
    if (state.options.profileName != "Player")
    {
        // Any profile name other than "Player" has its account written into the user data folder
        // and marked current before Init, so the game starts as that returning player.
        Brantle::UserAccount account(Brantle::FromUtf8((state.userDataFolder / "USR1.TMP").string()),
                                     Brantle::FromUtf8(state.options.profileName));
        account.SetCurrent(true);
        account.SaveAccountInformation();
    }

    // After Init the current account, if any, gives the profile folder.
    state.application->Init(L"");
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        state.profileFolder = Brantle::ToUtf8(account->GetFolder());
    // The level manager reads the progression once a process; an earlier harness
    // may have left its own data's career behind. A damaged progression stays for
    // the test that reads it to report.
    try
    {
        // A progression that fails to load is logged instead of thrown, so the harness still
        // starts.
        Quillbeck::LevelManager::Instance()->ReloadForCurrentProfile();
    }
    catch (const std::exception& error)
    {
        BRANTLE_LOG("PlayHarness: %s\n", error.what());
    }

    // Each start-up group is loaded in the loading screen's order, and only when its XML file
    // exists; a missing group is skipped silently.
    if (state.options.loadStartupGroups)
    {
        Brantle::IFileSystem* files = Brantle::Application::GetFileSystem();
        for (const wchar_t* group : StartupGroups)
        {
            Brantle::FileSpec spec(Brantle::FileSpec::DefaultKind, group, L".xml");
            if (files->Find(spec))
                Brantle::ResourceManager::Instance()->Load(group, nullptr);
        }
    }
    // The first screen, as the loop's first pass applies it.
    GetWindow()->Update(0.0f);
    // The zero-length update applies the first screen without moving time, so the step count is
    // still 0 after the constructor.
    GetWindow()->Draw();
}

// Shutdown runs at most once; the resets and restores below run on every call.
void PlayHarness::Stop()
{
    State& state = *m_state;
    if (state.started && !state.closed)
    {
        state.closed = true;
        // A test never opens a browser.
        Quillbeck::LAUNCH_SURVEY.Parse(L"0");
        state.application->Shutdown();
    }
    // The application goes before the SDL window, because its display renders into that window.
    state.application.reset();
    state.sdlWindow.reset();
    // The goods factory outlives the game; its lists went with the resources.
    Quillbeck::GamePieceFactory::Instance()->ClearImageLists();
    // Restores the message box setting that Start changed, for the next harness in the program.
    Brantle::Platform::KeepMessageBoxesOffScreen(false);
    if (!state.startFolder.empty())
    {
        std::error_code error;
        // Returns to the folder the test started in; a failure is ignored.
        std::filesystem::current_path(state.startFolder, error);
    }
}

// Null before the application exists and after the game has closed; every input method checks it.
Brantle::Window* PlayHarness::GetWindow() const
{
    if (!m_state->application || m_state->closed)
        return nullptr;
    return Brantle::Application::GetWindow();
}

bool PlayHarness::IsClosed() const
{
    return m_state->closed;
}

// Drains every pending event in order. When HandleEvent returns false, as for a quit, the harness
// stops at once and any events still queued are never handled.
void PlayHarness::Deliver()
{
    Brantle::Window* window = GetWindow();
    if (!window)
        return;
    Brantle::Platform::INativeWindow* handle = window->GetHandle();
    WindowEvent event;
    while (handle->PollEvent(event))
    {
        // Through the loop's own handling: a quit ends it as it ends
        // Application::Run, and the program's end shuts the services down.
        if (!m_state->application->HandleEvent(event))
        {
            Stop();
            return;
        }
    }
}

// The event takes effect before Send returns, not at the next step, so a test can check its result
// straight away.
void PlayHarness::Send(const WindowEvent& event)
{
    Brantle::Window* window = GetWindow();
    if (!window)
    {
        ADD_FAILURE() << "input after the game ended";
        return;
    }
    static_cast<Brantle::Platform::HeadlessWindow*>(window->GetHandle())->Push(event);
    Deliver();
}

// The window takes ownership of a requested mode; when the game has ended the mode is deleted here
// instead. The zero-length update and draw apply the change without a step.
void PlayHarness::Push(Brantle::ApplicationMode* mode, int operation)
{
    Brantle::Window* window = GetWindow();
    if (!window)
    {
        ADD_FAILURE() << "Push after the game ended";
        delete mode;
        return;
    }
    window->RequestModeChange(mode, operation);
    window->Update(0.0f);
    window->Draw();
}

// Empty after the game has closed.
std::vector<std::string> PlayHarness::Stack() const
{
    std::vector<std::string> names;
    if (Brantle::Window* window = GetWindow())
        for (const Brantle::ApplicationMode* mode : window->GetModes())
            names.push_back(ShortClassName(*mode));
    return names;
}

Brantle::ApplicationMode* PlayHarness::Top() const
{
    Brantle::Window* window = GetWindow();
    return window ? window->GetTopMode() : nullptr;
}

// Order within one step: queued events first, then a check that they did not end the game, then 20
// ms on the clock, an update by the application's fixed step, one step of sound and a draw. Update
// and draw are timed apart on the wall clock. A game that ends part way through stops the loop.
void PlayHarness::Step(int n)
{
    Brantle::Platform::AudioMixer& mixer = Brantle::BASSSoundManager::GetMixer();
    std::vector<std::int16_t> sound(FramesPerStep * Brantle::Platform::kAudioOutputChannels);
    for (int i = 0; i < n; ++i)
    {
        // What the loop takes first: queued events (a screen's close request ...).
        Deliver();
        Brantle::Window* window = GetWindow();
        if (!window)
            return;
        m_state->clock.now += 1000u / static_cast<std::uint32_t>(StepsPerSecond);
        using WallClock = std::chrono::steady_clock;
        const WallClock::time_point updateStart = WallClock::now();
        // The update length is the application's own step, not the clock's 20 ms.
        window->Update(Brantle::Application::GetInstance()->GetUpdateStep());
        m_state->lastUpdateSeconds = std::chrono::duration<double>(WallClock::now() - updateStart).count();
        // A paused output takes no sound from the mixer.
        if (Brantle::BASSSoundManager::IsActive())
        {
            // Mixing exactly one step's frames keeps sound positions in line with game time. The
            // buffer is reused and its samples are discarded.
            mixer.Mix(sound.data(), FramesPerStep);
            mixer.DeliverSyncs();
        }
        const WallClock::time_point drawStart = WallClock::now();
        window->Draw();
        m_state->lastDrawSeconds = std::chrono::duration<double>(WallClock::now() - drawStart).count();
        ++m_state->steps;
    }
}

void PlayHarness::StepSeconds(float seconds)
{
    // The small epsilon absorbs float error: 0.3 s gives 15.000001 steps, which without it would
    // round up to 16; with it the result is 15. 0.51 s gives 25.5, which rounds up to 26. Zero or
    // negative seconds run no step.
    Step(static_cast<int>(std::ceil(seconds * StepsPerSecond - 1e-4f)));
}

long long PlayHarness::GetStepCount() const
{
    return m_state->steps;
}

double PlayHarness::GetLastUpdateSeconds() const
{
    return m_state->lastUpdateSeconds;
}

double PlayHarness::GetLastDrawSeconds() const
{
    return m_state->lastDrawSeconds;
}

// The object is looked up by name on the top screen and must have bounds. The click lands in the
// middle of them: a rect at x 100 with width 40 gives x 120. Move, press and release are each
// delivered at once, with no step between. A hidden object is still clicked, but a required one is
// reported.
bool PlayHarness::ClickAt(const std::string& objectName, bool required)
{
    Brantle::ApplicationMode* top = Top();
    Brantle::Object* object = Find(objectName);
    auto* bounds = dynamic_cast<Brantle::IBounds*>(object);
    if (!bounds)
    {
        if (required)
            ADD_FAILURE() << "Click: no object \"" << objectName << "\" with bounds on the top screen "
                          << (top ? ShortClassName(*top) : std::string("(none)"));
        return false;
    }
    auto* visible = dynamic_cast<Brantle::IVisible*>(object);
    if (required && visible && !visible->IsVisible())
        ADD_FAILURE() << "Click: \"" << objectName << "\" is hidden";
    const Brantle::Rect<float>& rect = bounds->GetBounds();
    const float x = rect.x + rect.width / 2.0f;
    const float y = rect.y + rect.height / 2.0f;
    Move(x, y);
    Press(x, y);
    Release(x, y);
    return true;
}

void PlayHarness::Click(const std::string& objectName)
{
    ClickAt(objectName, true);
}

bool PlayHarness::TryClick(const std::string& objectName)
{
    return ClickAt(objectName, false);
}

// Any button other than Left is sent as the right button.
void PlayHarness::Press(float x, float y, Brantle::MouseButton button)
{
    WindowEvent event;
    event.type = button == Brantle::MouseButton::Left ? WindowEvent::Type::LButtonDown
                                                      : WindowEvent::Type::RButtonDown;
    event.x = ToPixel(x);
    event.y = ToPixel(y);
    Send(event);
}

void PlayHarness::Move(float x, float y)
{
    WindowEvent event;
    event.type = WindowEvent::Type::MouseMove;
    event.x = ToPixel(x);
    event.y = ToPixel(y);
    Send(event);
}

void PlayHarness::Release(float x, float y, Brantle::MouseButton button)
{
    WindowEvent event;
    event.type =
        button == Brantle::MouseButton::Left ? WindowEvent::Type::LButtonUp : WindowEvent::Type::RButtonUp;
    event.x = ToPixel(x);
    event.y = ToPixel(y);
    Send(event);
}

// Down and up are delivered back to back, with no step between.
void PlayHarness::Key(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers)
{
    KeyDown(virtualKey, modifiers);
    KeyUp(virtualKey, modifiers);
}

void PlayHarness::KeyDown(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers)
{
    WindowEvent event;
    event.type = IsSystemKey(modifiers) ? WindowEvent::Type::SysKeyDown : WindowEvent::Type::KeyDown;
    event.virtualKey = virtualKey;
    event.modifiers = modifiers;
    Send(event);
}

void PlayHarness::KeyUp(int virtualKey, const Brantle::Platform::KeyModifiers& modifiers)
{
    WindowEvent event;
    event.type = IsSystemKey(modifiers) ? WindowEvent::Type::SysKeyUp : WindowEvent::Type::KeyUp;
    event.virtualKey = virtualKey;
    event.modifiers = modifiers;
    Send(event);
}

// Letters, digits and space go as KeyDown, Text and KeyUp, with the virtual key from toupper: 'a'
// gives 65 and '7' stays 55. Every other character, including non-ASCII, is sent as Text only.
void PlayHarness::Type(const std::string& text)
{
    for (wchar_t c : Brantle::FromUtf8(text))
    {
        const bool key =
            (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L' ';
        if (!key)
        {
            Text(std::wstring(1, c));
            continue;
        }
        const int virtualKey = std::toupper(static_cast<int>(c));
        KeyDown(virtualKey);
        Text(std::wstring(1, c));
        KeyUp(virtualKey);
    }
}

void PlayHarness::Text(const std::wstring& text, const Brantle::Platform::KeyModifiers& modifiers)
{
    WindowEvent event;
    event.type = WindowEvent::Type::Text;
    event.text = text;
    event.modifiers = modifiers;
    Send(event);
}

void PlayHarness::Focus(bool active)
{
    WindowEvent event;
    event.type = active ? WindowEvent::Type::Activate : WindowEvent::Type::Deactivate;
    Send(event);
}

// Returns whether the game actually ended; a screen that keeps the window open leaves it false.
bool PlayHarness::Close()
{
    Brantle::Window* window = GetWindow();
    if (!window)
        return m_state->closed;
    window->Close();
    Deliver();
    return m_state->closed;
}

// The Quit event reaches HandleEvent through Deliver; when it returns false there, Stop runs and
// this returns true.
bool PlayHarness::Quit()
{
    Brantle::Window* window = GetWindow();
    if (!window)
        return m_state->closed;
    static_cast<Brantle::Platform::HeadlessWindow*>(window->GetHandle())->Push(WindowEvent::Type::Quit);
    Deliver();
    return m_state->closed;
}

// Searches the top screen unless another one is given; null when no screen is open.
Brantle::Object* PlayHarness::Find(const std::string& name, Brantle::ApplicationMode* screen) const
{
    if (!screen)
        screen = Top();
    return screen ? screen->FindObject(Brantle::InternedName(name)) : nullptr;
}

// Handles whose object is no longer there are skipped.
std::vector<Brantle::Object*> PlayHarness::FindType(const std::string& typeName,
                                                    Brantle::ApplicationMode* screen) const
{
    if (!screen)
        screen = Top();
    std::vector<Brantle::Object*> objects;
    if (!screen)
        return objects;
    for (Brantle::ObjectHandle handle : screen->FindObjectsByType(Brantle::InternedName(typeName)))
        if (Brantle::Object* object = screen->GetObject(handle))
            objects.push_back(object);
    return objects;
}

std::string PlayHarness::Log() const
{
    return m_state->log.Text();
}

// Take empties the capture, so the next Log starts from here.
void PlayHarness::ClearLog()
{
    m_state->log.Take();
}

std::string PlayHarness::TakeLog()
{
    return m_state->log.Take();
}

// Each line counts once, however often the substring appears in it.
int PlayHarness::CountLogLines(const std::string& substring) const
{
    std::istringstream lines(Log());
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find(substring) != std::string::npos)
            ++count;
    return count;
}

std::filesystem::path PlayHarness::UserDataFolder() const
{
    return m_state->userDataFolder;
}

// Refreshed while the game runs, since the current account can change; after closing it returns
// the last known folder.
std::filesystem::path PlayHarness::ProfileFolder() const
{
    if (!m_state->closed)
        if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
            m_state->profileFolder = Brantle::ToUtf8(account->GetFolder());
    return m_state->profileFolder;
}

// Each busy channel is named by matching its sound pointer against every loaded sound resource. A
// channel whose sound matches none gets an empty name. Empty after closing.
std::vector<PlayHarness::SoundSlot> PlayHarness::Sounds() const
{
    namespace Sound = Brantle::BASSSoundManager;
    std::vector<SoundSlot> slots;
    if (m_state->closed)
        return slots;
    std::map<const Brantle::BASSSound*, std::string> names;
    Brantle::ResourceManager* resources = Brantle::ResourceManager::Instance();
    for (const Brantle::InternedName& name : resources->GetNames())
        if (auto* descriptor = Brantle::FindDescriptor<Brantle::BASSSound>(name))
            if (descriptor->Get())
                names.emplace(descriptor->Get(), descriptor->GetName().c_str());
    for (int slot = 0; slot < Sound::ChannelCount; ++slot)
    {
        if (Sound::IsChannelFree(slot))
            continue;
        const Sound::ChannelInfo info = Sound::GetChannelInfo(slot);
        const auto named = names.find(info.sound);
        slots.push_back(SoundSlot{slot, named == names.end() ? std::string() : named->second, info.volume,
                                  info.pauseCount, info.loops, info.state == Sound::ChannelPlaying});
    }
    return slots;
}

// rfind(prefix, 0) == 0 means the name starts with the prefix; an empty prefix keeps every slot.
std::vector<PlayHarness::SoundSlot> PlayHarness::SoundsNamed(const std::string& prefix) const
{
    std::vector<SoundSlot> slots = Sounds();
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [&](const SoundSlot& slot) { return slot.name.rfind(prefix, 0) != 0; }),
                slots.end());
    return slots;
}

// Reads the frame from the last Screenshot. A pixel outside it, or a y past the last row (caught
// by the index check), gives 0.
std::uint32_t PlayHarness::ScreenshotPixel(int x, int y) const
{
    const State& state = *m_state;
    const int width = state.frameWidth;
    if (width <= 0 || x < 0 || y < 0 || x >= width)
        return 0;
    const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
    return index < state.frame.size() ? state.frame[index] : 0;
}

// The first screenshot creates the SDL window and switches display mode so the display is rebuilt
// through it. When that fails, the harness goes back to the headless display and returns false.
bool PlayHarness::Screenshot(const std::string& name)
{
    State& state = *m_state;
    Brantle::Window* window = GetWindow();
    if (!window)
    {
        BRANTLE_LOG("PlayHarness: no screenshot %s, the game has ended\n", name.c_str());
        return false;
    }
    if (!state.sdlWindow)
    {
        try
        {
            state.sdlWindow = Brantle::Platform::CreateSdlWindow(L"Quillbeck play harness", 800, 600);
            state.sdlWindow->Show();
            window->ChangeDisplayMode(Brantle::DisplayModeWindowed);
        }
        catch (const std::exception& error)
        {
            BRANTLE_LOG("PlayHarness: no screenshot %s, no renderer: %s\n", name.c_str(), error.what());
            // Back to the headless display.
            state.sdlWindow.reset();
            Brantle::Application::GetInstance()->ClearNo3D();
            window->ChangeDisplayMode(Brantle::DisplayModeWindowed);
            return false;
        }
    }
    // The draw's present fills the frame; the flag is cleared again in case the draw did not
    // present.
    state.capture = true;
    window->Draw();
    state.capture = false;
    const int width = state.frameWidth;
    if (state.frame.empty() || width <= 0 || state.frame.size() % static_cast<std::size_t>(width) != 0)
    {
        BRANTLE_LOG("PlayHarness: no screenshot %s, the frame could not be read\n", name.c_str());
        return false;
    }
    // The height comes from the pixel count: 480000 pixels at width 800 give 600 rows, which is
    // why the size must divide evenly by the width.
    const int height = static_cast<int>(state.frame.size() / static_cast<std::size_t>(width));
    Brantle::Graphics::Image image(name, width, height);
    std::copy(state.frame.begin(), state.frame.end(), image.GetPixels());

    // Files go to the build tree's artifacts folder as name.png and overwrite a file of the same
    // name.
    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    if (!Brantle::Graphics::Testing::WritePng((folder / (name + ".png")).string(), image, error))
    {
        BRANTLE_LOG("PlayHarness: no screenshot %s: %s\n", name.c_str(), error.c_str());
        return false;
    }
    return true;
}
} // namespace GameTest
