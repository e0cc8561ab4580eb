/*
 * Sets up and runs the game for the frame and memory benchmarks. RunUnderXvfbWithoutDesktop may
 * replace the process with xvfb-run through execvp, and it uses an environment marker so that only
 * the first process in the chain tries this. RunSelf spawns /proc/self/exe with its stdout on a
 * pipe, reads everything the copy prints, then waits for it and picks out one line. LevelPlay
 * builds its harness on the real display before the bot is constructed, and Start must run before
 * the bot steps the play screen.
 */
#include "BenchPlay.h"

#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"

#include "Base/InternedName.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Graphics/ICanvas.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace Bench
{
void RunUnderXvfbWithoutDesktop(int argc, char** argv)
{
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        // The marker is set before the exec and the copy inherits it, so a copy whose display
        // still is not found goes on to the dummy driver instead of starting xvfb-run again.
        if (!std::getenv("QUILLBECK_BENCH_UNDER_XVFB"))
        {
            setenv("QUILLBECK_BENCH_UNDER_XVFB", "1", 1);
            std::vector<char*> command = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                          const_cast<char*>("-s"),
                                          const_cast<char*>("-screen 0 1024x768x24")};
            char self[4096];
            // readlink does not add a terminator, so one byte is kept free for the one written
            // below; on -1 or 0 the exec is skipped.
            const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
            if (length > 0)
            {
                self[length] = '\0';
                command.push_back(self);
                for (int i = 1; i < argc; ++i)
                    command.push_back(argv[i]);
                command.push_back(nullptr);
                // execvp returns only when it fails, for example with xvfb-run not on PATH;
                // control then falls through to the dummy video driver.
                execvp(command[0], command.data());
            }
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // An overwrite flag of 0 keeps any audio driver the caller already chose.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::string RunSelf(const std::vector<std::string>& args, const std::string& prefix)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The child gets the write end as its stdout and drops the read end it does not use.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> words = {"/proc/self/exe"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the absolute /proc/self/exe path is needed; environ
    // hands the copy the current SDL settings.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or read below would never see end of file.
    close(pipeEnds[1]);
    if (spawned != 0)
    {
        close(pipeEnds[0]);
        return {};
    }
    std::string output;
    char buffer[4096];
    // The whole output is drained before waitpid, so a child that fills the pipe cannot block
    // while the parent waits for it.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t at = output.rfind(prefix);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        return {};
    // With no newline after the prefix, find returns npos and substr runs to the end; for
    // "x\nstartup 1 2\n" and the prefix "startup " the result is "startup 1 2".
    return output.substr(at, output.find('\n', at) - at);
}

namespace
{
GameTest::PlayHarnessOptions RealDisplay(std::uint32_t seed)
{
    GameTest::PlayHarnessOptions options;
    options.realDisplay = true;
    options.seed = seed;
    return options;
}
} // namespace

LevelPlay::LevelPlay(bool twoD, std::uint32_t seed) : harness(RealDisplay(seed))
{
    if (twoD)
    {
        Brantle::Application::GetInstance()->SetNo3D();
        harness.GetWindow()->ChangeDisplayMode(Brantle::DisplayModeWindowed);
    }
}

bool LevelPlay::Start(int department, int level, bool endless)
{
    using namespace Quillbeck;
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    if (endless)
    {
        manager->StartEndless();
        manager->SelectEndlessDepartment(department);
        ResetEndlessGame();
    }
    else
    {
        manager->StartCareer();
        manager->SetCurrentLevel(department, level);
    }
    harness.Push(new GameMode(endless));
    // A shift opens with its intro, whose OK the bot leaves to the player.
    for (int i = 0; i < 500 && !harness.Stack().empty() && harness.Stack().back() == "EndlessLevelIntroMode";
         ++i)
    {
        // Bounded at 500 steps; each step clicks OK while the intro mode stays on top of the
        // stack.
        harness.TryClick("OK");
        harness.Step();
    }
    if (!bot.PlayThroughScreens(3000))
    {
        std::fprintf(stderr, "the play screen never came up\n");
        return false;
    }
    return true;
}

std::string LevelPlay::CanvasType()
{
    Brantle::InternedName type;
    harness.GetWindow()->GetCanvas()->GetTypeId(&type);
    // The name is copied into the returned string.
    return type.c_str();
}
} // namespace Bench
