// The application shell: the one process-wide Application owns the window,
// decides whether this copy may start, initialises the engine in a fixed
// order, runs the message loop with a fixed-step update clock and shuts the
// engine down. The game derives its application from it and makes exactly one
// as a global object.
//
// Main loop rules:
// - Updates run in fixed steps of GetUpdateStep() seconds of game time, one per
//   update interval of real time; at most five are caught up at once, the rest
//   of a backlog is dropped.
// - A frame is drawn when no update is due, and in any case once more than
//   200 ms passed without a frame while updates ran.
// - The loop never blocks while the window is active.
// - The loop ends on the quit event: after the window closed, or from outside
//   (SIGTERM, SIGINT, SIGHUP, SIGQUIT) while it stands; then every screen is
//   sent the close request first (Window::OnQuit), as also when the display
//   is lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Brantle
{
namespace Platform
{
class IClock;
class InstanceLock;
struct WindowEvent;
} // namespace Platform

class IFileSystem;
class Window;

class Application
{
public:
    // Throws engine_error "More than one instance of Application exists." when
    // another Application is alive. Reads the title, company and version from
    // the executable's version strings.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // True when this copy may start: it holds the single-instance lock, or no
    // lock can be had. When another copy holds it, that copy is asked to come
    // to the front; this copy ends (false; its Shutdown still runs) once the
    // holder answers, or when neither an answer comes nor the lock comes free
    // within 5 s, and starts when the lock comes free first (the holder was
    // ending). Starts the log: LOG.TXT afresh when this copy starts, else the
    // standard error stream, which then says why this copy ends: another
    // copy's log is never touched. Until then the log holds its messages.
    virtual bool CanStart();
    // After CanStart answered false: true when the copy holding the lock took
    // this copy's request and comes forward, false when it did not answer.
    bool BroughtRunningCopyForward() const { return m_broughtRunningCopyForward; }
    // Initialises the engine; commandLine is the arguments joined by spaces.
    // Throws what the steps throw (window creation: engine_error).
    virtual void Init(const std::wstring& commandLine);
    // True when the screen holds the window; otherwise shows a message and answers false.
    virtual bool CheckScreen();
    // The message loop; 0 when it ends on the quit event.
    virtual int Run();
    // One event of the message loop, handed to the window; false on the quit
    // event, which ends the loop after the screens were told (Window::OnQuit).
    bool HandleEvent(const Platform::WindowEvent& event);
    virtual bool IsShuttingDown() const { return m_state >= StateShutdown; }
    // Releases what exists, in reverse order of Init; safe after any step.
    // Its last line is logged and the log closed before the single-instance
    // lock goes, so that a copy started as this one ends never finds this
    // copy's lines in its own fresh LOG.TXT.
    virtual void Shutdown();
    // The game's window; the application owns what it returns.
    virtual Window* CreateWindow() = 0;
    // Called at the top of every pass of the message loop.
    virtual void OnLoopIteration() {}
    // Asked by the window before it closes.
    virtual bool CanClose() { return true; }

    // Each throws std::runtime_error "Application instance was not created."
    // when no Application exists.
    static Application* GetInstance();
    static Window* GetWindow();          // null before Init
    static IFileSystem* GetFileSystem(); // null before Init

    std::wstring GetTitle() const { return m_title; }
    std::wstring GetCompany() const { return m_company; }
    std::wstring GetVersion() const { return m_version; }

    // The executable's folder, or file combined with it (an absolute file stays as it is).
    std::wstring GetExePath(const wchar_t* file = nullptr);
    // The user-data folder <root>/<company>/<title>, made on first use with
    // every missing level (failures are ignored), or file combined with it.
    std::wstring GetUserDataPath(const wchar_t* file = nullptr);

    // True when the command line holds "-" + name or "/" + name anywhere, case-sensitive.
    bool HasSwitch(const std::wstring& name) const;
    bool IsCheatEnabled() const { return m_cheat; }
    bool IsNo3D() const { return m_no3D; }
    void SetNo3D() { m_no3D = true; }
    void ClearNo3D() { m_no3D = false; }

    // Sets the rate, a step of 1 / hz seconds and an interval of 1000 / hz ms
    // (truncated, at least 1). Throws engine_error unless hz is positive and finite.
    void SetUpdateRate(float hz);
    // The game time of one step; the rate and the interval stay.
    void SetUpdateStep(float seconds) { m_updateStep = seconds; }
    void ResetUpdateRate() { SetUpdateRate(50.0f); }
    bool IsSlowMotion() const { return 1.0f / m_updateRate > m_updateStep; }
    float GetUpdateStep() const { return m_updateStep; }
    std::uint32_t GetUpdateInterval() const { return m_updateInterval; }

    // Lets the next Tick run one update at once and forgets idle time.
    void ResetTimers();
    int GetUpdatesPerSecond() const { return static_cast<int>(m_upsAverage); }
    int GetDrawsPerSecond() const { return static_cast<int>(m_dpsAverage); }
    // One pass of the fixed-step clock: either one drawn frame or the updates due.
    void Tick();

    // Set by the window on a paint request; cleared by every drawn frame.
    void RequestRepaint() { m_repaintRequested = true; }
    void ClearRepaintRequest() { m_repaintRequested = false; }
    bool IsRepaintRequested() const { return m_repaintRequested; }

    // The clock of the loop; null restores the system clock. Not owned.
    void SetClock(Platform::IClock* clock);
    Platform::IClock* GetClock() const { return m_clock; }

    // "a, b, c, d" (as the C library scans "%d, %d, %d, %d") becomes "a.b.c";
    // any other text is returned unchanged.
    static std::wstring FormatProductVersion(const std::wstring& text);
    // Keeps letters, digits, spaces and apostrophes; drops every other ASCII
    // character. Characters beyond ASCII are kept.
    static void FilterFolderName(std::wstring& name);

    // The log goes to LOG.TXT in the start-up folder (the current folder until
    // Init): started afresh, or (afresh false, for a copy that runs no game
    // and takes no lock) continued at its end, so that a running copy's lines
    // stay whole. A LOG.TXT that cannot be written sends the log to the
    // standard error stream instead, with a line saying so.
    static void OpenLogFile(bool afresh);

protected:
    enum State
    {
        StateConstructed = 0,
        StateInit = 1,
        StateRun = 2,
        StateShutdown = 3,
    };

    void SetCommandLine(const std::wstring& commandLine) { m_commandLine = commandLine; }
    // A program that runs over another data folder (tests, tools) names it
    // before Init; it then stands for the executable's folder everywhere.
    void SetExecutableFolder(std::filesystem::path folder) { m_exeFolder = std::move(folder); }
    // Shutdown leaves the interned-name table alone: for a process that starts
    // another application afterwards (tests), since names kept in statics
    // would dangle otherwise.
    void KeepInternedNamesAtShutdown() { m_keepInternedNames = true; }
    // Init seeds the quick generator and the random streams with seed instead
    // of the calendar time (tests replaying a run).
    void SetRandomSeed(std::uint32_t seed) { m_randomSeed = seed; }
    // Init's window step: CreateWindow, then the window's Create and Show.
    void RegisterResourceFactories();
    void InitWindow();

private:
    // A lost display ends the game at once: the screens save what they keep first.
    static void OnLostDisplay();
    bool IsAnotherInstanceRunning();
    void ReadVersionInfo();
    void ServiceRaiseRequests();
    std::filesystem::path GetExeFolder();
    std::filesystem::path GetUserDataFolder();

    bool m_no3D = false;
    std::unique_ptr<Platform::InstanceLock> m_instanceLock;
    bool m_broughtRunningCopyForward = false;
    std::wstring m_commandLine;
    int m_state = StateConstructed;
    std::wstring m_version = L"0.0";
    std::wstring m_title = L"Brantle 2DEngine Game";
    std::wstring m_company = L"Velmorra Software";
    std::filesystem::path m_exeFolder;
    std::filesystem::path m_userDataFolder;
    bool m_cheat = false;
    bool m_keepInternedNames = false;
    std::optional<std::uint32_t> m_randomSeed;
    std::unique_ptr<Window> m_window;
    bool m_repaintRequested = false;
    float m_updateRate = 50.0f;
    float m_updateStep = 0.02f;
    std::uint32_t m_updateInterval = 20;
    std::uint32_t m_lastUpdateTime = 0;
    float m_upsAverage = 50.0f;
    std::uint32_t m_lastDrawTime = 0;
    float m_dpsAverage = 50.0f;
    std::unique_ptr<IFileSystem> m_fileSystem;
    Platform::IClock* m_clock;
};

// InitUserAccounts (Resources/UserAccounts.h) over the application's user-data
// folder; throws std::runtime_error when no Application exists.
void InitUserAccounts();
} // namespace Brantle
