/*
 * Tests Application's main loop, instance rules and start-up with fakes. A FakeClock stands in for
 * time, so each Tick can be checked for the updates it runs, the frames it draws and the time it
 * sleeps. A CountingWindow over a headless native window counts Update and Draw calls. Other cases
 * cover single-instance checks, switches, folder and version text, paths and the screen size. They
 * also cover how closing and quitting reach the screens, logging when LOG.TXT cannot be written,
 * and the instance lock with its raise request over a local socket.
 */
#include "Framework/Application.h"
#include "WindowFakes.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Platform/TempFolder.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/Window.h"
#include "Platform/HeadlessWindow.h"
#include "Platform/IClock.h"
#include "Platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace Brantle;

namespace
{
// A clock that moves only when told: GetMilliseconds reads now, and Sleep runs onSleep before
// adding the time to now and to the running total in slept.
class FakeClock : public Platform::IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override
    {
        if (onSleep)
            onSleep();
        now += milliseconds;
        slept += milliseconds;
    }

    std::uint32_t now = 0;
    std::uint32_t slept = 0;
    std::function<void()> onSleep; // what other processes do meanwhile
};

// Window factory handed to every CountingWindow, giving it a native window with no real screen.
std::unique_ptr<Platform::INativeWindow> MakeHeadless(const std::wstring&, int, int)
{
    return std::make_unique<Platform::HeadlessWindow>();
}

// Counts the loop's calls; each update may cost clock time, as a slow game does.
class CountingWindow : public Window
{
public:
    explicit CountingWindow(FakeClock& clock) : Window(&MakeHeadless), m_clock(clock) {}

    // Window::Update runs first, so the counts include only updates the base class carried out.
    void Update(float dt) override
    {
        Window::Update(dt);
        ++updates;
        steps.push_back(dt);
        // Moving the shared clock inside Update makes each update cost updateCost ms of loop time.
        m_clock.now += updateCost;
    }
    void Draw() override
    {
        Window::Draw();
        ++draws;
    }

    int updates = 0;
    int draws = 0;
    std::uint32_t updateCost = 0;
    std::vector<float> steps;

private:
    FakeClock& m_clock;
};

// Application wired to the fake clock; it makes CountingWindows, lets a case refuse closing or run
// code on each loop pass, and exposes the protected InitWindow and SetCommandLine.
class TestApplication : public Application
{
public:
    // The clock is set in the constructor, before any window or timer reads it.
    TestApplication() { SetClock(&clock); }

    Window* CreateWindow() override { return new CountingWindow(clock); }
    bool CanClose() override { return canClose; }
    // Runs once per loop pass; cases use it to push events or move the clock.
    void OnLoopIteration() override
    {
        if (onIteration)
            onIteration();
    }

    using Application::InitWindow;
    using Application::SetCommandLine;

    // GetWindow returns what CreateWindow made, so the cast holds.
    CountingWindow& GetCountingWindow() { return *static_cast<CountingWindow*>(GetWindow()); }
    Platform::HeadlessWindow& GetHeadless()
    {
        // The handle is the HeadlessWindow built by MakeHeadless.
        return *static_cast<Platform::HeadlessWindow*>(GetWindow()->GetHandle());
    }

    FakeClock clock;
    bool canClose = true;
    std::function<void()> onIteration;
};

// Sets an environment variable, or removes it when value is null, and puts back its earlier value
// or its absence on destruction.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        // Kept apart from m_old because an empty earlier value still counts as set.
        m_hadValue = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_hadValue)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_hadValue = false;
};

// The log opens LOG.TXT in the current folder.
class CurrentFolderScope
{
public:
    explicit CurrentFolderScope(const std::filesystem::path& folder) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderScope()
    {
        // The error_code overload keeps the destructor from throwing if the old folder is gone.
        std::error_code error;
        std::filesystem::current_path(m_old, error);
    }

private:
    std::filesystem::path m_old;
};

// A log file that notes, as each piece of text is written and as it is
// closed, whether the single-instance lock is still held (a probe of its own
// finds it taken).
class LockWitness
{
public:
    LockWitness(std::filesystem::path folder, std::string name)
        : m_folder(std::move(folder)), m_name(std::move(name))
    {
    }

    // A second InstanceLock on the same folder and name reports whether the lock is taken by
    // someone else.
    bool IsLockHeld() const { return Platform::InstanceLock(m_folder, m_name).IsHeldByAnother(); }

    // Unbuffered, so that each line reaches the witness as it is logged.
    std::FILE* Open()
    {
        // Only write and close are hooked; read and seek are left null.
        const cookie_io_functions_t functions{nullptr, &LockWitness::WriteText, nullptr,
                                              &LockWitness::CloseFile};
        // The witness is the cookie, so it must outlive the FILE.
        std::FILE* file = fopencookie(this, "w", functions);
        if (file)
            std::setvbuf(file, nullptr, _IONBF, 0);
        return file;
    }

    std::string writtenWhileHeld;
    std::string writtenAfterRelease;
    bool closedWhileHeld = false;
    bool closedAfterRelease = false;

private:
    static ssize_t WriteText(void* cookie, const char* text, std::size_t size)
    {
        auto* witness = static_cast<LockWitness*>(cookie);
        (witness->IsLockHeld() ? witness->writtenWhileHeld : witness->writtenAfterRelease).append(text, size);
        // Reporting the whole size tells stdio that all of it was written.
        return static_cast<ssize_t>(size);
    }
    static int CloseFile(void* cookie)
    {
        auto* witness = static_cast<LockWitness*>(cookie);
        (witness->IsLockHeld() ? witness->closedWhileHeld : witness->closedAfterRelease) = true;
        return 0;
    }

    std::filesystem::path m_folder;
    std::string m_name;
};

struct TickStep
{
    std::uint32_t advance; // clock time passing before the tick
    int updates;           // updates the tick runs
    int draws;             // frames the tick draws
    std::uint32_t slept;   // time the tick sleeps
};

// One scenario: updates per second, ms each update costs, the clock value at the start, and the
// ticks to run in order.
struct TickCase
{
    const char* name;
    float rate;
    std::uint32_t updateCost;
    std::uint32_t start;
    std::vector<TickStep> steps;
};

// At 50 per second the step is 20 ms: the first tick after ResetTimers updates at once, and a tick
// 5 ms later draws, then sleeps the 15 ms left. At 2 per second the step is 500 ms, so a draw
// after 499 ms sleeps 1 ms. The wrap case starts 16 ms before the 32-bit clock overflows, so its
// third tick runs at 4 and the step must still be 20 ms.
const TickCase TickCases[] = {
    {"FirstTickUpdatesAtOnce", 50.0f, 0, 1000, {{0, 1, 0, 0}, {0, 0, 0, 0}}},
    {"DrawSleepsUntilTheNextStep", 50.0f, 0, 1000, {{0, 1, 0, 0}, {5, 0, 1, 15}, {0, 1, 0, 0}}},
    // Blocked for a second: one frame, then five steps, not fifty; the clock
    // then stands at the current time, so the next step comes 20 ms later.
    {"BlockedSecondRunsFiveSteps",
     50.0f,
     0,
     1000,
     {{0, 1, 0, 0}, {1000, 0, 1, 0}, {0, 5, 0, 0}, {0, 0, 0, 0}, {19, 0, 1, 1}, {0, 1, 0, 0}}},
    // Every update costs 30 ms, so every pass is an update pass until the
    // frame is 200 ms overdue.
    {"FallingBehindForcesAFrame",
     50.0f,
     30,
     1000,
     {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 0}}},
    {"SlowRateStepsEveryHalfSecond",
     2.0f,
     0,
     1000,
     {{0, 1, 0, 0}, {499, 0, 1, 1}, {0, 1, 0, 0}, {250, 0, 1, 250}}},
    // The millisecond clock wraps after 49.7 days; the loop must go on drawing.
    {"ClockWrapKeepsDrawing",
     50.0f,
     0,
     0xFFFFFFF0u,
     {{0, 1, 0, 0}, {10, 0, 1, 10}, {0, 1, 0, 0}, {10, 0, 1, 10}, {0, 1, 0, 0}, {5, 0, 1, 15}}},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TickCase& scenario, std::ostream* out)
{
    *out << scenario.name;
}

class TickTest : public testing::TestWithParam<TickCase>
{
};
} // namespace

TEST_P(TickTest, RunsTheExpectedPasses)
{
    const TickCase& scenario = GetParam();
    TestApplication application;
    application.clock.now = scenario.start;
    application.InitWindow();
    application.SetUpdateRate(scenario.rate);
    CountingWindow& window = application.GetCountingWindow();
    window.updateCost = scenario.updateCost;
    // Called once the clock stands at start and the rate and cost are set, so every step counts
    // from there.
    application.ResetTimers();
    for (std::size_t i = 0; i < scenario.steps.size(); ++i)
    {
        const TickStep& step = scenario.steps[i];
        // Each tick is judged by differences from the counts taken just before it.
        application.clock.now += step.advance;
        const int updates = window.updates;
        const int draws = window.draws;
        const std::uint32_t slept = application.clock.slept;
        application.Tick();
        EXPECT_EQ(window.updates - updates, step.updates) << "step " << i;
        EXPECT_EQ(window.draws - draws, step.draws) << "step " << i;
        EXPECT_EQ(application.clock.slept - slept, step.slept) << "step " << i;
    }
}

// The case name becomes the name of each generated test.
INSTANTIATE_TEST_SUITE_P(Application, TickTest, testing::ValuesIn(TickCases),
                         [](const testing::TestParamInfo<TickCase>& info)
                         { return std::string(info.param.name); });

TEST(ApplicationTest, SlowMotionAndReset)
{
    TestApplication application;
    application.InitWindow();
    EXPECT_FALSE(application.IsSlowMotion());
    // Rate 2 per second gives an interval of 1000 / 2 = 500 ms, while the step given to Update is
    // set apart from it to 0.04 s.
    application.SetUpdateRate(2.0f);
    application.SetUpdateStep(0.04f);
    EXPECT_TRUE(application.IsSlowMotion());
    EXPECT_EQ(application.GetUpdateInterval(), 500u);
    application.ResetTimers();
    application.Tick();
    ASSERT_EQ(application.GetCountingWindow().steps.size(), 1u);
    // The first tick after the reset hands Update the set step, not the interval.
    EXPECT_FLOAT_EQ(application.GetCountingWindow().steps[0], 0.04f);

    // Going back to the normal rate gives 50 per second: a 20 ms interval and a 0.02 s step.
    application.ResetUpdateRate();
    EXPECT_FALSE(application.IsSlowMotion());
    EXPECT_FLOAT_EQ(application.GetUpdateStep(), 0.02f);
    EXPECT_EQ(application.GetUpdateInterval(), 20u);
}

TEST(ApplicationTest, UpdateRateLimits)
{
    TestApplication application;
    application.SetUpdateRate(5000.0f); // an interval below 1 ms would never finish catching up
    EXPECT_EQ(application.GetUpdateInterval(), 1u);
    // A rate of zero or below is rejected with engine_error.
    EXPECT_THROW(application.SetUpdateRate(0.0f), engine_error);
    EXPECT_THROW(application.SetUpdateRate(-1.0f), engine_error);
}

// Frames 5 ms apart: an integer average would divide by zero.
TEST(ApplicationTest, AveragesUseFractionsOfASecond)
{
    TestApplication application;
    application.InitWindow();
    application.SetUpdateRate(200.0f);
    application.ResetTimers();
    // 3000 ticks 1 ms apart cover three seconds; at 200 per second the step is 5 ms, so both rates
    // should come near 200 without passing it.
    for (int i = 0; i < 3000; ++i)
    {
        application.clock.now += 1;
        application.Tick();
    }
    EXPECT_GT(application.GetDrawsPerSecond(), 150);
    EXPECT_LE(application.GetDrawsPerSecond(), 200);
    EXPECT_GT(application.GetUpdatesPerSecond(), 150);
    EXPECT_LE(application.GetUpdatesPerSecond(), 200);
}

TEST(ApplicationTest, OneInstanceAtATime)
{
    {
        TestApplication application;
        // The constructor records itself as the instance; window and file system stay null until
        // they are set up.
        EXPECT_EQ(Application::GetInstance(), &application);
        EXPECT_EQ(Application::GetWindow(), nullptr);
        EXPECT_EQ(Application::GetFileSystem(), nullptr);
        try
        {
            TestApplication second;
            FAIL() << "a second application was made";
        }
        catch (const engine_error& error)
        {
            // The failed second construction leaves the first as the instance.
            EXPECT_STREQ(error.what(), "More than one instance of Application exists.");
        }
        EXPECT_EQ(Application::GetInstance(), &application);
    }
    try
    {
        // Once the application is gone, GetInstance throws instead of returning null, and
        // GetWindow with it.
        Application::GetInstance();
        FAIL() << "an instance outlived its application";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Application instance was not created.");
    }
    EXPECT_THROW(Application::GetWindow(), std::runtime_error);
}

TEST(ApplicationTest, NamesComeFromTheVersionStrings)
{
    TestApplication application;
    EXPECT_EQ(application.GetTitle(), L"Quillbeck");
    EXPECT_EQ(application.GetCompany(), L"Zorb");
    EXPECT_EQ(application.GetVersion(), L"1.1.0");
}

TEST(ApplicationTest, HasSwitch)
{
    struct Case
    {
        const wchar_t* commandLine;
        const wchar_t* name;
        bool expected;
    };
    // A switch starts with - or / and matches by prefix and case: -cheats holds cheat, -Cheat does
    // not, --no3d counts, and a blank after the dash does not.
    const Case cases[] = {
        {L"-cheat", L"cheat", true},  {L"/cheat", L"cheat", true},  {L"cheat", L"cheat", false},
        {L"-cheats", L"cheat", true}, {L"-Cheat", L"cheat", false}, {L"x -no3d y", L"no3d", true},
        {L"a /no3d", L"no3d", true},  {L"no3d", L"no3d", false},    {L"", L"no3d", false},
        {L"--no3d", L"no3d", true},   {L"- no3d", L"no3d", false},
    };
    TestApplication application;
    for (const Case& c : cases)
    {
        application.SetCommandLine(c.commandLine);
        EXPECT_EQ(application.HasSwitch(c.name), c.expected) << "\"" << ToUtf8(c.commandLine) << "\"";
    }
}

TEST(ApplicationTest, FilterFolderName)
{
    struct Case
    {
        const wchar_t* name;
        const wchar_t* expected;
    };
    // Separators, colons, dots and control characters are removed while apostrophes, spaces and
    // non-ASCII letters stay: ../../etc keeps only etc, and .. becomes empty.
    const Case cases[] = {
        {L"Quillbeck", L"Quillbeck"},
        {L"Quill:beck.", L"Quillbeck"},
        {L"It's Mine 2", L"It's Mine 2"},
        {L"../../etc", L"etc"},
        {L"a/b\\c", L"abc"},
        {L"..", L""},
        {L"tab\there", L"tabhere"},
        {L"Caf\u00e9 \u65e5", L"Caf\u00e9 \u65e5"},
        {L"", L""},
    };
    for (const Case& c : cases)
    {
        std::wstring name = c.name;
        Application::FilterFolderName(name);
        EXPECT_EQ(name, c.expected) << ToUtf8(c.name);
    }
}

TEST(ApplicationTest, FormatProductVersion)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Four comma-separated integers become the first three joined by dots; leading white space and
    // signs are accepted, and 05 reads as 5. With fewer than four numbers, a non-number or a
    // number too large for an int, the text comes back unchanged.
    const Case cases[] = {
        {L"1, 1, 0, 0", L"1.1.0"},
        {L"1,1,0,0", L"1.1.0"},
        {L" 2,\t3,\n4, 5", L"2.3.4"},
        {L"1, 2, 3, 4 beta", L"1.2.3"},
        {L"+3, -4, 05, 6", L"3.-4.5"},
        {L"1, 1, 0", L"1, 1, 0"},
        {L"1 , 1, 0, 0", L"1 , 1, 0, 0"}, // a blank before the comma does not scan
        {L"1.2.3.4", L"1.2.3.4"},
        {L"10, 20, 30, x", L"10, 20, 30, x"},
        {L"99999999999, 1, 1, 1", L"99999999999, 1, 1, 1"},
        {L"v1", L"v1"},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::FormatProductVersion(c.text), c.expected) << ToUtf8(c.text);
}

TEST(ApplicationTest, Paths)
{
    // The process id makes the folder unique, so parallel runs do not share it.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("app-paths-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // XDG_DATA_HOME sets the user data root; the company and title folders go beneath it.
    ScopedEnvironment dataHome("XDG_DATA_HOME", (data / "share").c_str());
    TestApplication application;

    const std::filesystem::path userData = data / "share" / "Zorb" / "Quillbeck";
    EXPECT_EQ(application.GetUserDataPath(L"Scores.uhst"), (userData / "Scores.uhst").wstring());
    EXPECT_EQ(application.GetUserDataPath(), userData.wstring());
    // The folder exists once the paths have been asked for.
    EXPECT_TRUE(std::filesystem::is_directory(userData));

    // The executable's folder comes from the /proc/self/exe link.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(application.GetExePath(), exe.wstring());
    EXPECT_EQ(application.GetExePath(L"constants.txt"), (exe / "constants.txt").wstring());
    // An absolute name comes back as is, not joined to the exe folder.
    EXPECT_EQ(application.GetExePath(L"/abs/file"), L"/abs/file");
    std::filesystem::remove_all(data);
}

TEST(ApplicationTest, CheckScreen)
{
    struct Case
    {
        int width;
        int height;
        bool expected;
    };
    // Both sizes must reach the minimum: 800x599 fails on height alone.
    const Case cases[] = {{1024, 768, true}, {800, 600, true}, {640, 480, false}, {800, 599, false}};
    for (const Case& c : cases)
    {
        TestApplication application;
        application.InitWindow();
        application.GetHeadless().SetScreenSize(c.width, c.height);
        Log::Capture capture;
        // A refusal must reach both the log and stderr; a pass must reach neither.
        testing::internal::CaptureStderr();
        EXPECT_EQ(application.CheckScreen(), c.expected) << c.width << "x" << c.height;
        const std::string err = testing::internal::GetCapturedStderr();
        const bool told =
            capture.Contains("This application must be run on a screen that is at least 800x600.");
        EXPECT_EQ(told, !c.expected);
        EXPECT_EQ(err.find("800x600") != std::string::npos, !c.expected);
    }
}

TEST(ApplicationTest, RunEndsWhenTheWindowCloses)
{
    TestApplication application;
    application.InitWindow();
    Platform::HeadlessWindow& headless = application.GetHeadless();
    EXPECT_TRUE(headless.IsShown());
    EXPECT_TRUE(application.GetWindow()->IsActive());
    // A Close event with CanClose true destroys the window, and Run returns 0.
    headless.Push(Platform::WindowEvent::Type::Close);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_TRUE(headless.IsDestroyed());
}

TEST(ApplicationTest, CloseRefusedKeepsTheWindow)
{
    TestApplication application;
    application.canClose = false;
    application.InitWindow();
    Platform::HeadlessWindow& headless = application.GetHeadless();
    // CanClose returns false, so the close is refused; the Quit queued next still ends Run, and
    // the native window survives.
    application.GetWindow()->Close();
    headless.Push(Platform::WindowEvent::Type::Quit);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_FALSE(headless.IsDestroyed());
}

// Every screen hears of the end once, top first, before the loop returns:
// a quit from outside (SIGTERM, SIGINT) while the window stands tells them
// itself, and no cancel keeps the program alive; a close request tells them,
// and the quit that follows the window's destruction tells them nothing more.
TEST(ApplicationTest, EveryScreenHearsOfTheEndOnceBeforeTheLoopReturns)
{
    using Type = Platform::WindowEvent::Type;
    struct Case
    {
        const char* name;
        Type event;
        bool topCancels;
    };
    const Case cases[] = {
        {"quit from outside", Type::Quit, false},
        {"quit from outside, cancelled", Type::Quit, true},
        {"close request", Type::Close, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FrameworkTest::Journal journal; // outlives the screens
        TestApplication application;
        application.InitWindow();
        // top is modal and pushed after below, so it is first to hear messages.
        auto* top = new FrameworkTest::RecordingMode(journal, "top", ModeDrawKind::Modal);
        if (c.topCancels)
            top->onMessage = [](const Message& message)
            {
                if (message.name == ConfirmCloseMessage::GetMessageName())
                    static_cast<const ConfirmCloseMessage&>(message).Cancel();
            };
        Window* window = application.GetWindow();
        window->RequestModeChange(new FrameworkTest::RecordingMode(journal, "below"), ModeChangePush);
        window->RequestModeChange(top, ModeChangePush);
        // One update before the event arrives puts both requested screens in place.
        window->Update(0.02f);
        application.GetHeadless().Push(c.event);
        EXPECT_EQ(application.Run(), 0);

        std::vector<std::string> told;
        // Only close confirmations are compared; the journal holds other lines as well.
        for (const std::string& line : journal.lines)
            if (line.find("ConfirmCloseMessage") != std::string::npos)
                told.push_back(line);
        // Each screen once, top first, even when top cancels.
        EXPECT_EQ(told, (std::vector<std::string>{"top.ConfirmCloseMessage", "below.ConfirmCloseMessage"}));
    }
}

// Deactivated, the window runs two more updates, then the loop stops ticking
// and draws only when a repaint is asked for.
TEST(ApplicationTest, InactiveWindowDrawsOnlyWhenAskedTo)
{
    TestApplication application;
    application.InitWindow();
    CountingWindow& window = application.GetCountingWindow();
    Platform::HeadlessWindow& headless = application.GetHeadless();
    int stage = 0;
    int updatesWhenInactive = 0;
    int drawsWhenInactive = 0;
    // Runs on every loop pass, each moving the clock 1 ms: the first pass deactivates the window
    // before any update, the first pass after it becomes inactive asks for one repaint with
    // Expose, and 48 passes later it quits.
    application.onIteration = [&]()
    {
        application.clock.now += 1;
        if (stage == 0 && window.updates == 0)
        {
            headless.Push(Platform::WindowEvent::Type::Deactivate);
            stage = 1;
        }
        else if (stage == 1 && !window.IsActive())
        {
            updatesWhenInactive = window.updates;
            drawsWhenInactive = window.draws;
            headless.Push(Platform::WindowEvent::Type::Expose);
            stage = 2;
        }
        else if (stage >= 2 && ++stage == 50)
            headless.Push(Platform::WindowEvent::Type::Quit);
    };
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(updatesWhenInactive, 2);
    // The same count as when it became inactive shows no update ran afterwards; the one extra draw
    // answers the Expose, and the request is then cleared.
    EXPECT_EQ(window.updates, 2);
    EXPECT_EQ(window.draws, drawsWhenInactive + 1);
    EXPECT_FALSE(application.IsRepaintRequested());
}

// A LOG.TXT that cannot be written (here a folder of that name) loses no
// message: the log goes to stderr, the held start-up messages first, with a
// line naming the file; also for the screen saver's switches, which append.
TEST(ApplicationTest, AnUnwritableLogGoesToStandardError)
{
    for (const bool afresh : {true, false})
    {
        SCOPED_TRACE(afresh ? "afresh" : "appending");
        TempFolder folder;
        // A folder named LOG.TXT makes opening the file fail.
        std::filesystem::create_directory(folder.Path() / "LOG.TXT");
        CurrentFolderScope current(folder.Path());
        Log::SetFile(nullptr); // forgets what earlier tests left held
        // Held messages stay in memory until the log has somewhere to go, so the held line must
        // come out first.
        Log::Hold();
        BRANTLE_LOG("Test: held\n");
        testing::internal::CaptureStderr();
        Application::OpenLogFile(afresh);
        BRANTLE_LOG("Test: later\n");
        Log::SetFile(nullptr);
        // The expected path is canonical, the form the message must use.
        const std::string path = (std::filesystem::canonical(folder.Path()) / "LOG.TXT").string();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Test: held\nApplication: " + path +
                      " cannot be written, the log goes to stderr\nTest: later\n");
    }
}

// A copy started as this one ends takes the lock and starts LOG.TXT afresh:
// the shutdown's last line is written and the log closed before the lock goes.
TEST(ApplicationTest, TheLockIsHeldUntilTheLogIsClosed)
{
    class KeepingApplication : public TestApplication
    {
    public:
        KeepingApplication() { KeepInternedNamesAtShutdown(); } // other tests keep names in statics
    };
    TempFolder folder;
    const std::filesystem::path runtime = folder.Path() / "runtime";
    std::filesystem::create_directory(runtime);
    // The runtime folder is made readable and writable only by its owner.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.c_str());
    CurrentFolderScope current(folder.Path());

    KeepingApplication application;
    ASSERT_TRUE(application.CanStart());
    // The lock name joins title and version, so the witness probes the same lock that CanStart
    // took.
    LockWitness witness(runtime, ToUtf8(application.GetTitle() + application.GetVersion()));
    ASSERT_TRUE(witness.IsLockHeld());
    struct LogDetach
    {
        ~LogDetach() { Log::SetFile(nullptr); } // never leaves the log with a dead witness
    } detach;
    // From here on everything logged, the shutdown lines included, passes through the witness.
    Log::SetFile(witness.Open());
    application.Shutdown();
    // The last line written while the lock is held must be the shut-down message; nothing may be
    // written, nor the file closed, after the lock is gone.
    EXPECT_TRUE(witness.writtenWhileHeld.ends_with("Application: shut down\n")) << witness.writtenWhileHeld;
    EXPECT_EQ(witness.writtenAfterRelease, "");
    EXPECT_TRUE(witness.closedWhileHeld);
    EXPECT_FALSE(witness.closedAfterRelease);
    EXPECT_FALSE(witness.IsLockHeld());
}

// A copy that finds the lock held never runs beside the holder: it ends, saying
// why on stderr and leaving LOG.TXT alone, once the holder took its request or
// when no answer comes within 5 s (the holder stopped, or its socket is gone);
// it starts, holding the lock and with LOG.TXT afresh, when the holder ends
// without taking the request (a signal ended it as this copy started).
TEST(ApplicationTest, ACopyThatFindsTheLockHeldNeverRunsBesideTheHolder)
{
    enum class Holder
    {
        Running,      // its loop takes the request
        Ending,       // it ends without taking it
        Stopped,      // it never takes it
        WithoutSocket // the lock file alone
    };
    struct Case
    {
        const char* name;
        Holder holder;
        bool starts;
        const char* message;
    };
    const Case cases[] = {
        {"running", Holder::Running, false,
         "Application: another copy is running; it was asked to come forward\n"},
        {"ending", Holder::Ending, true,
         "Application: the copy that ran ended without answering; this copy starts\n"},
        {"stopped", Holder::Stopped, false, "did not answer within 5 s; this copy does not start\n"},
        {"without socket", Holder::WithoutSocket, false,
         "did not answer within 5 s; this copy does not start\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path runtime = folder.Path() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.c_str());
        CurrentFolderScope current(folder.Path());

        TestApplication application;
        const std::string name = ToUtf8(application.GetTitle() + application.GetVersion());
        // A second lock holder in this process plays the copy that is already running.
        std::optional<Platform::InstanceLock> holder(std::in_place, runtime, name);
        ASSERT_TRUE(holder->IsHeld());
        int bareLock = -1;
        if (c.holder == Holder::WithoutSocket)
        {
            holder.reset();
            // The holder object is dropped and the lock file taken again with flock alone, so the
            // lock is held but nobody listens on the socket.
            bareLock = open((runtime / (name + ".lock")).c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_EQ(flock(bareLock, LOCK_EX | LOCK_NB), 0);
        }
        bool raised = false;
        // CanStart waits through the fake clock, and each sleep gives the holder a turn: Running
        // takes the raise request, and Ending drops the lock.
        application.clock.onSleep = [&]()
        {
            if (c.holder == Holder::Running)
                raised = holder->TakeRaiseRequest() || raised;
            else if (c.holder == Holder::Ending)
                holder.reset();
        };

        struct LogDetach
        {
            ~LogDetach() { Log::SetFile(nullptr); }
        } detach;
        Log::SetFile(nullptr); // forgets what earlier tests left held
        Log::Hold();
        testing::internal::CaptureStderr();
        // No window exists here, so only the sleeps inside CanStart move the fake clock.
        const std::uint32_t start = application.clock.now;
        const bool starts = application.CanStart();
        Log::SetFile(nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        if (bareLock >= 0)
            close(bareLock);

        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(raised, c.holder == Holder::Running);
        // Stopped and WithoutSocket, the last two enumerators, must have waited the full 5 s; the
        // others must end sooner.
        EXPECT_EQ(application.clock.now - start >= 5000, c.holder >= Holder::Stopped);
        std::stringstream log;
        log << std::ifstream(folder.Path() / "LOG.TXT").rdbuf();
        // A copy that starts reports in its own log; one that does not writes only to stderr and
        // leaves no LOG.TXT behind.
        const std::string& told = c.starts ? log.str() : err;
        EXPECT_NE(told.find(c.message), std::string::npos) << told;
        if (c.starts)
            EXPECT_TRUE(Platform::InstanceLock(runtime, name).IsHeldByAnother()); // by the application
        else
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "LOG.TXT"));
    }
}

// A raise request is answered only in a pass with no event waiting: a quit
// already queued (a signal) ends the loop first, so the asking copy gets no
// answer and waits for the lock instead of ending with the running copy.
TEST(ApplicationTest, ARaiseRequestIsNotAnsweredWithAQuitQueued)
{
    for (const bool quitQueued : {true, false})
    {
        SCOPED_TRACE(quitQueued ? "quit queued" : "quit later");
        TempFolder folder;
        const std::filesystem::path runtime = folder.Path() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.c_str());
        CurrentFolderScope current(folder.Path());
        struct LogDetach
        {
            ~LogDetach() { Log::SetFile(nullptr); }
        } detach;

        TestApplication application;
        ASSERT_TRUE(application.CanStart());
        application.InitWindow();
        // The socket sits in the runtime folder under the title-and-version name with .socket
        // added.
        const std::string socketPath =
            (runtime / ToUtf8(application.GetTitle() + application.GetVersion() + L".socket")).string();
        // Acts as a second copy: it connects, sends raise and shuts its sending side, then looks
        // for ok once the loop has ended.
        const int request = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(connect(request, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(request, "raise", 5, 0), 5);
        shutdown(request, SHUT_WR);

        Platform::HeadlessWindow& headless = application.GetHeadless();
        int passes = 0;
        // With the Quit queued before Run the loop ends before any quiet pass; otherwise three
        // passes go by before the Quit.
        if (quitQueued)
            headless.Push(Platform::WindowEvent::Type::Quit);
        else
            application.onIteration = [&]()
            {
                if (++passes == 3)
                    headless.Push(Platform::WindowEvent::Type::Quit);
            };
        EXPECT_EQ(application.Run(), 0);
        char answer[8] = {};
        // MSG_DONTWAIT: any answer was sent during Run, so there is nothing to wait for.
        const ssize_t count = recv(request, answer, sizeof answer - 1, MSG_DONTWAIT);
        close(request);
        // No answer means recv gave 0 or -1, and both are read as an empty string.
        EXPECT_EQ(std::string(answer, count > 0 ? static_cast<std::size_t>(count) : 0),
                  quitQueued ? "" : "ok");
    }
}
