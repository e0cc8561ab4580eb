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
    // A level or shift starts ("normal" or "endless"), ends (score, expert
    // goal reached, mistakes, end cause: 0 won or passed, 1 lost), is paused
    // and resumed; the game ends. Each does nothing.
    void StartLevel(int /*level*/, const wchar_t* /*variant*/) {}
    void EndLevel(int /*score*/, bool /*expert*/, int /*mistakes*/, int /*endCause*/) {}
    void Pause() {}
    void Resume() {}
    void EndGame() {}

private:
    ZorbStatTracker() = default;
};
} // namespace Quillbeck
