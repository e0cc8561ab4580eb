// The usage-statistics reporter of level play. It is switched off: every
// entry point returns at once, keeps nothing, writes nothing and sends
// nothing. The callers still call it where a report would be made.
//
// UI thread; created on first use, lives until exit.
#pragma once

namespace Quillbeck
{
class ZorbStatTracker
{
public:
    static ZorbStatTracker* Instance();

    virtual ~ZorbStatTracker() = default;

    // Called once by the game's start-up. Does nothing.
    void Init() {}

private:
    ZorbStatTracker() = default;
};
} // namespace Quillbeck
