// The program's entry after an error: the report comes first, then the
// application shuts down as after a normal end, and the exit status says the
// program failed. Messages still held at the end (the program never learned
// where its log goes) reach stderr.
#include "Framework/EntryPoint.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Platform/TempFolder.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Platform/HeadlessWindow.h"
#include "Platform/IClock.h"
#include "Platform/InstanceLock.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Brantle;

namespace
{
enum class Stage
{
    None,
    Start,
    Init,
    SmallScreen, // the screen is too small: no error, but the game does not run
    Run,
    Shutdown,
};

std::unique_ptr<Platform::INativeWindow> MakeHeadless(const std::wstring&, int, int)
{
    return std::make_unique<Platform::HeadlessWindow>();
}

// Records its steps; the step named by failAt throws once.
class FailingApplication : public Application
{
public:
    FailingApplication(Stage failAt, const Log::Capture& log) : m_failAt(failAt), m_log(log)
    {
        KeepInternedNamesAtShutdown(); // other tests of this process keep names in statics
    }

    // Chooses no place for the log: what is logged stays held.
    bool CanStart() override
    {
        Step(Stage::Start, "start");
        return true;
    }
    void Init(const std::wstring&) override
    {
        InitWindow();
        Step(Stage::Init, "init");
    }
    bool CheckScreen() override { return m_failAt != Stage::SmallScreen; }
    int Run() override
    {
        Step(Stage::Run, "run");
        return 0;
    }
    void Shutdown() override
    {
        Step(Stage::Shutdown,
             m_log.Contains("Unhandled Exception!") ? "shutdown after the report" : "shutdown");
        Application::Shutdown();
    }
    Window* CreateWindow() override { return new Window(&MakeHeadless); }

    std::vector<std::string> steps;

private:
    void Step(Stage stage, const std::string& name)
    {
        steps.push_back(name);
        if (stage != m_failAt)
            return;
        m_failAt = Stage::None;
        if (stage == Stage::Run)
            throw std::runtime_error("the loop broke");
        throw engine_error("Stage.cpp", 7, "a step broke");
    }

    Stage m_failAt;
    const Log::Capture& m_log;
};
} // namespace

TEST(EntryPointTest, AnErrorIsReportedThenTheProgramShutsDownAndFails)
{
    Testing::ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "dummy"); // the message box goes to stderr
    struct Case
    {
        const char* name;
        Stage failAt;
        int status;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"no error", Stage::None, 0, {"start", "init", "run", "shutdown"}},
        {"start", Stage::Start, 1, {"start", "shutdown after the report"}},
        {"init", Stage::Init, 1, {"start", "init", "shutdown after the report"}},
        {"screen too small", Stage::SmallScreen, 1, {"start", "init", "shutdown"}},
        {"loop", Stage::Run, 1, {"start", "init", "run", "shutdown after the report"}},
        // The game's own steps are not run twice; the engine's release what is left.
        {"shutdown", Stage::Shutdown, 1, {"start", "init", "run", "shutdown"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log::Capture log;
        FailingApplication application(c.failAt, log);
        char program[] = "quillbeck";
        char* argv[] = {program, nullptr};
        Log::SetFile(nullptr); // forgets what earlier tests left held
        Log::Hold();           // as the application holds its first messages
        BRANTLE_LOG("Test: held\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(EngineMain(1, argv), c.status);
        const std::string shown = testing::internal::GetCapturedStderr();
        EXPECT_EQ(application.steps, c.steps);
        // Shut down whole: the window and with it the screens are gone.
        EXPECT_EQ(Application::GetWindow(), nullptr);
        EXPECT_TRUE(application.IsShuttingDown());
        EXPECT_EQ(log.Contains("Application: shut down"), true);
        // The program ended before it knew where its log goes: nothing held is lost.
        EXPECT_NE(shown.find("Test: held\n"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Application: shut down\n"), std::string::npos) << shown;
        if (c.status != 0 && c.failAt != Stage::SmallScreen)
        {
            EXPECT_NE(shown.find("Unhandled Exception"), std::string::npos) << shown;
        }
    }
}

namespace
{
// The other copy, which holds the lock: while this copy waits (its clock
// sleeps) it takes the request when it answers at all.
class HolderClock : public Platform::IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override
    {
        if (answering && holder)
            holder->TakeRaiseRequest();
        now += milliseconds;
    }

    std::uint32_t now = 0;
    bool answering = false;
    Platform::InstanceLock* holder = nullptr;
};

// The engine's own start: the lock decides.
class LockedOutApplication : public Application
{
public:
    LockedOutApplication()
    {
        KeepInternedNamesAtShutdown(); // other tests of this process keep names in statics
        SetClock(&clock);
    }
    void Init(const std::wstring&) override { steps.push_back("init"); }
    Window* CreateWindow() override { return new Window(&MakeHeadless); }

    HolderClock clock;
    std::vector<std::string> steps;
};
} // namespace

// A copy that finds the lock held and does not start ends with 0 only when
// the copy that runs came forward in its place; when that copy did not
// answer, nothing started, and the status says so to a launcher.
TEST(EntryPointTest, ACopyThatDoesNotStartFailsUnlessTheRunningCopyCameForward)
{
    for (const bool answering : {true, false})
    {
        SCOPED_TRACE(answering ? "the holder answers" : "the holder is silent");
        TempFolder folder;
        const std::filesystem::path runtime = folder.Path() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        Testing::ScopedEnvironment environment;
        environment.Set("XDG_RUNTIME_DIR", runtime.string());

        LockedOutApplication application;
        Platform::InstanceLock holder(runtime, ToUtf8(application.GetTitle() + application.GetVersion()));
        ASSERT_TRUE(holder.IsHeld());
        application.clock.holder = &holder;
        application.clock.answering = answering;
        char program[] = "quillbeck";
        char* argv[] = {program, nullptr};
        Log::SetFile(nullptr); // forgets what earlier tests left held
        Log::Hold();
        testing::internal::CaptureStderr();
        EXPECT_EQ(EngineMain(1, argv), answering ? ExitSuccess : ExitNotStarted);
        const std::string told = testing::internal::GetCapturedStderr();
        Log::SetFile(nullptr);
        EXPECT_TRUE(application.steps.empty()) << "the copy started";
        EXPECT_NE(told.find(answering ? "it was asked to come forward" : "this copy does not start"),
                  std::string::npos)
            << told;
    }
}

// From its start the program ignores SIGPIPE: once the terminal is gone, a
// write to a pipe nobody reads (the log on stderr) fails and the game goes
// on to end through its loop. A default action still in place is reported,
// never tried, as it would end the test program.
TEST(EntryPointTest, ABrokenPipeFailsAWriteInsteadOfEndingTheProgram)
{
    struct sigaction previous = {};
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ASSERT_EQ(sigaction(SIGPIPE, &fallback, &previous), 0);
    struct Restore
    {
        const struct sigaction& previous;
        ~Restore() { sigaction(SIGPIPE, &previous, nullptr); }
    } restore{previous};

    Log::Capture log;
    FailingApplication application(Stage::None, log);
    char program[] = "quillbeck";
    char* argv[] = {program, nullptr};
    Log::SetFile(nullptr);
    Log::Hold();
    testing::internal::CaptureStderr();
    EXPECT_EQ(EngineMain(1, argv), ExitSuccess);
    testing::internal::GetCapturedStderr();

    struct sigaction now = {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &now), 0);
    ASSERT_EQ(now.sa_handler, SIG_IGN) << "a write to a broken pipe would end the program";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    errno = 0;
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}
