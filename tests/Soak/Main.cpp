// quillbeck_soak: the real game played by the level bot for a long time.
//
//   quillbeck_soak [--minutes M] [--user-data DIR] [--seed N] [--check]
//                  [--stress-saves] [--dummy-display] [--report-seconds S] [--trace]
//                  [--keep-pixels]
//
// --user-data is the $XDG_DATA_HOME the game saves under (kept; a temporary
// folder when not given). --check first reads every record and table there
// and ends with status 3 when one is not whole, then does the same with the
// game's own reading (a record the game sets aside). --stress-saves adds a
// save through the game's save paths every step (the crash run). Without
// --dummy-display frames go through SDL's renderer (a display, e.g. Xvfb).
// Prints a status line every --report-seconds (60) and at the end; ends with
// status 1 when an error line, a stuck screen or a harness failure was seen.
// --trace reports every change of the top screen. --keep-pixels: pictures keep
// their decoded pixels beside their textures once decoded (to compare the memory).
#include "Soak/SaveCheck.h"
#include "Soak/SaveStress.h"
#include "Soak/SoakPlayer.h"

#include "Game/PlayHarness.h"

#include "Screens/SplashMode.h"

#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

struct Options
{
    double minutes = 60.0;
    std::filesystem::path userData;
    std::uint32_t seed = 1;
    bool check = false;
    bool stressSaves = false;
    bool dummyDisplay = false;
    bool trace = false;
    bool keepPixels = false;
    double reportSeconds = 60.0;
};

// The harness reports misuse as test failures; here they are error lines.
class FailureCounter : public testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        ++failures;
        std::cout << "soak: ERROR harness: " << result.message() << std::endl;
    }
    int failures = 0;
};

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--minutes" && hasValue)
            options.minutes = std::atof(argv[++i]);
        else if (arg == "--user-data" && hasValue)
            options.userData = argv[++i];
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--report-seconds" && hasValue)
            options.reportSeconds = std::atof(argv[++i]);
        else if (arg == "--check")
            options.check = true;
        else if (arg == "--stress-saves")
            options.stressSaves = true;
        else if (arg == "--dummy-display")
            options.dummyDisplay = true;
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--keep-pixels")
            options.keepPixels = true;
        else
            return false;
    }
    return options.minutes > 0.0 && options.reportSeconds > 0.0;
}

bool CheckFiles(const std::filesystem::path& userData)
{
    const Soak::SaveCheckResult result = Soak::CheckSaves(userData / "Zorb" / "Quillbeck");
    for (const std::string& problem : result.problems)
        std::cout << "soak: DAMAGED " << problem << '\n';
    std::cout << "soak: checked " << result.records << " records and " << result.tables << " tables, "
              << result.problems.size() << " not whole, " << result.partialProfiles
              << " profiles made only in part" << std::endl;
    return result.problems.empty();
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options))
    {
        std::cerr
            << "usage: " << argv[0]
            << " [--minutes M] [--user-data DIR] [--seed N] [--check] [--stress-saves] [--dummy-display]"
               " [--report-seconds S] [--trace] [--keep-pixels]\n";
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Brantle::Graphics::Image::SetDropPixels(!options.keepPixels);
    if (options.dummyDisplay)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto* failures = new FailureCounter;
    testing::UnitTest::GetInstance()->listeners().Append(failures);

    if (options.check && !options.userData.empty() && !CheckFiles(options.userData))
        return 3;

    GameTest::PlayHarnessOptions harnessOptions;
    harnessOptions.userDataHome = options.userData;
    harnessOptions.seed = options.seed;
    // The game's own start: the first profile "Player", the loading screen's groups.
    harnessOptions.profileName = "Player";
    harnessOptions.loadStartupGroups = false;
    harnessOptions.realDisplay = !options.dummyDisplay;
    GameTest::PlayHarness harness(harnessOptions);
    std::cout << "soak: started, pid " << getpid() << ", saves in " << harness.UserDataFolder().string()
              << std::endl;

    Soak::SoakPlayer player(harness, std::cout);
    player.SetTrace(options.trace);
    if (options.check)
    {
        // What the game's start read: a record it had to set aside was not whole.
        const std::string log = harness.Log();
        for (const char* sign : {"damaged", "set aside", "lost its name", "cannot read"})
            if (log.find(sign) != std::string::npos)
            {
                std::cout << "soak: DAMAGED the game's start logged \"" << sign << "\":\n"
                          << log << std::endl;
                return 3;
            }
    }
    harness.Push(new Quillbeck::SplashMode, Brantle::ModeChangeReplace);

    std::optional<Soak::SaveStress> stress;
    if (options.stressSaves)
    {
        stress.emplace(options.seed);
        player.SetAfterStep([&stress] { stress->SaveOne(); });
    }

    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double, std::ratio<60>>(options.minutes));
    const auto reportEvery =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.reportSeconds));
    Clock::time_point nextReport = start + reportEvery;
    while (!harness.IsClosed() && Clock::now() < end)
    {
        // The loading screen's worker needs real time while game time runs fast.
        if (harness.Stack() == std::vector<std::string>{"LoadingMode"})
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.Step();
        if (Clock::now() >= nextReport)
        {
            nextReport += reportEvery;
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
            std::cout << "soak: " << seconds << " s: " << player.Status() << std::endl;
        }
    }
    player.ScanLog();
    const bool closed = harness.IsClosed() || harness.Close();
    player.ScanLog();
    std::cout << "soak: done: " << player.Status() << ", harness failures " << failures->failures
              << (closed ? "" : ", the game refused to close") << std::endl;
    const Soak::SoakPlayer::Counts& counts = player.GetCounts();
    return counts.errorLines == 0 && counts.stuck == 0 && failures->failures == 0 && closed ? 0 : 1;
}
