#include "Platform/ProcessSignals.h"

#include <cerrno>
#include <initializer_list>
#include <signal.h>

namespace Brantle::Platform
{
namespace
{
// Only async-signal-safe calls. Raised in this thread, the thread that takes
// the quit signals (the engine's workers block them), so it is not blocked.
void SendOnAsTerminate(int)
{
    const int savedErrno = errno;
    raise(SIGTERM);
    errno = savedErrno;
}
} // namespace

void TreatHangUpAndQuitAsTerminate()
{
    for (int signal : {SIGHUP, SIGQUIT})
    {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action = {};
        action.sa_handler = &SendOnAsTerminate;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

void IgnoreBrokenPipes()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}
} // namespace Brantle::Platform
