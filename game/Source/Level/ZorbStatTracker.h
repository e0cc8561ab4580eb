// The usage-statistics reporter of level play. It is switched off: every
// entry point returns at once, keeps nothing, writes nothing (no
// "ZorbStatTrackerId" record), reads no profile and sends nothing. The
// callers still call it where a report would be made.
//
// The entry points are virtual so that a test can stand in its own reporter
// (SetInstance) and see the calls arrive.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <string>

namespace Quillbeck
{
class ZorbStatTracker
{
public:
    static ZorbStatTracker* Instance();
    // Replaces the reporter Instance returns (null: the built-in one again).
    // Not owned.
    static void SetInstance(ZorbStatTracker* tracker);

    virtual ~ZorbStatTracker() = default;

    // Called once by the game's start-up.
    virtual void Init() {}
    // The profile listener and the id record it would read.
    static void OnCurrentUserChanged() {}
    virtual void LoadUserId() {}
    virtual void StartGame(const std::wstring& /*variant*/) {}
    // A level or shift starts ("normal" or "endless"), ends (score, expert
    // goal reached, mistakes, end cause: 0 won or passed, 1 lost), is paused
    // and resumed; the game ends (a close or a menu during play).
    virtual void StartLevel(int /*level*/, const wchar_t* /*variant*/) {}
    virtual void EndLevel(int /*score*/, bool /*expert*/, int /*mistakes*/, int /*endCause*/) {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void EndGame() {}

protected:
    ZorbStatTracker() = default;
    // What the others would send; sends nothing.
    virtual void SendQuery(const std::string& /*query*/) {}
};
} // namespace Quillbeck
