// Plays the real game through the play harness as a person would, round and
// round: a few career levels (a lost one retried once), then, once the
// profile has endless play, shifts with a goodie bought at each break until a
// shift is lost on purpose; a new profile every few rounds. Every screen is left through its own
// buttons; the level bot plays the play screen. The log is read as it grows:
// error lines are reported and counted, then dropped, so that the harness's
// copy of the log does not grow without end.
#pragma once

#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace Soak
{
class SoakPlayer
{
public:
    struct Counts
    {
        long long steps = 0;
        int levelsWon = 0;
        int levelsLost = 0;
        int shifts = 0;
        int shiftsLost = 0;
        int profiles = 0;
        int errorLines = 0;
        int stuck = 0;
    };

    SoakPlayer(GameTest::PlayHarness& harness, std::ostream& report);

    // One step of play: a screen's button when one is due, then a bot step.
    void Step();
    // Reads the log since the last call; error lines go to the report.
    void ScanLog();
    const Counts& GetCounts() const { return m_counts; }
    std::string Status() const;

    // Called after every step (the crash run's saves).
    void SetAfterStep(std::function<void()> hook) { m_afterStep = std::move(hook); }
    // On: every change of the top screen is reported.
    void SetTrace(bool on) { m_trace = on; }

private:
    enum class Phase
    {
        Career,
        Endless,
        NewProfile,
    };

    void Enter(const std::string& screen);
    void Act(const std::string& screen);
    bool Press(const std::string& name);
    void PressDepartmentCard(int department);
    void LeaveProfileRoom();

    GameTest::PlayHarness& m_harness;
    GameTest::LevelBot m_bot;
    std::ostream& m_report;
    std::function<void()> m_afterStep;
    Counts m_counts;
    bool m_trace = false;
    Phase m_phase = Phase::Career;
    int m_cycle = 0;
    int m_careerLevels = 0;
    // Retries left for a lost level.
    int m_retries = 1;
    bool m_retryLevel = false;
    int m_cycleShifts = 0;
    bool m_boughtThisBreak = false;
    int m_selectTries = 0;
    bool m_profileMade = false;
    bool m_nameTyped = false;
    // The top screen and how long it has been on top.
    const void* m_top = nullptr;
    std::string m_topName;
    long long m_topSince = 0;
    long long m_nextAction = 0;
};
} // namespace Soak
