/*
 * Blocks SIGHUP, SIGINT, SIGQUIT and SIGTERM in the calling thread for the life of the scope. The
 * constructor adds them to the thread's mask and keeps the prior mask in a heap-held Mask. The
 * destructor puts that prior mask back, and threads created in between inherit the blocking mask.
 */
#include "Platform/QuitSignalsBlockedScope.h"

#include <pthread.h>
#include <signal.h>

namespace Brantle::Platform
{
namespace
{
sigset_t QuitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaddset(&set, signal);
    return set;
}
} // namespace

struct QuitSignalsBlockedScope::Mask
{
    sigset_t set;
};

QuitSignalsBlockedScope::QuitSignalsBlockedScope() : m_previous(std::make_unique<Mask>())
{
    const sigset_t quit = QuitSignals();
    // SIG_BLOCK adds to the current mask rather than replacing it, so signals blocked before stay
    // blocked; the old mask is written to m_previous for the destructor.
    pthread_sigmask(SIG_BLOCK, &quit, &m_previous->set);
}

QuitSignalsBlockedScope::~QuitSignalsBlockedScope()
{
    pthread_sigmask(SIG_SETMASK, &m_previous->set, nullptr);
}

bool QuitSignalsBlockedScope::AreBlockedInThisThread()
{
    sigset_t current;
    // With a null new set the first argument is ignored and the call only reads the thread's
    // current mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        if (sigismember(&current, signal) != 1)
            return false;
    return true;
}
} // namespace Brantle::Platform
