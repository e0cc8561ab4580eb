// Keeps the quit signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT) for the main
// thread. A signal sent to the process goes to any thread that does not block
// it; the main loop must see it before it answers another copy's request, so
// the engine's own threads are started inside this scope and inherit a mask
// that blocks them (SDL's threads block them already).
#pragma once

#include <memory>

namespace Brantle::Platform
{
class QuitSignalsBlockedScope
{
public:
    // Blocks the quit signals in the calling thread.
    QuitSignalsBlockedScope();
    // Restores the calling thread's mask; a signal that came meanwhile is
    // then delivered.
    ~QuitSignalsBlockedScope();
    QuitSignalsBlockedScope(const QuitSignalsBlockedScope&) = delete;
    QuitSignalsBlockedScope& operator=(const QuitSignalsBlockedScope&) = delete;

    // True when the calling thread blocks every quit signal.
    static bool AreBlockedInThisThread();

private:
    struct Mask;
    std::unique_ptr<Mask> m_previous;
};
} // namespace Brantle::Platform
