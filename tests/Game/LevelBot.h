// The level bot: plays the level of the play screen on top through the
// harness's mouse, as a person would. Each step it reads the floor from the
// play screen's object database (the goods on the belts, each occupied
// station's tray grid, its ready ring-up button), rings up a cart that is
// worth ringing up, or takes the good nearest a belt's end that fits some
// tray, turns it with right clicks until it fits, carries it there with the
// button held and lets go over the cells it fits. A tutorial box that
// covers the floor is closed by its close button.
//
// It only reads the floor: everything it does goes in as mouse input, so the
// same seed and data make the same game. Goodie boxes are left alone.
#pragma once

#include "Game/PlayHarness.h"

#include "Base/Vector2.h"

#include <functional>
#include <utility>
#include <vector>

namespace Quillbeck
{
class CustomerStation;
class CustomerTray;
class GamePiece;
class QuillbeckLevel;
} // namespace Quillbeck

namespace GameTest
{
class LevelBot
{
public:
    struct Counts
    {
        int pickUps = 0;
        int drops = 0;
        int ringUps = 0;
        int tutorialBoxesClosed = 0;
    };

    explicit LevelBot(PlayHarness& harness) : m_harness(harness) {}

    // One decision with its input, then one harness step. On a screen other
    // than the play screen (or its tutorial box) only the step.
    void Step();
    // Steps until done() holds or limit steps have passed; true when done() held.
    bool PlayUntil(const std::function<bool()>& done, int limit);
    // Plays until the play screen is no longer on top (and no tutorial box of
    // it), or limit steps; true when it left.
    bool PlayLevel(int limit);

    // Steps through the screens before play (movies, the lesson movie, the
    // level's intro, whose OK it clicks, tutorial boxes) until the play screen
    // is on top; false after limit steps.
    bool PlayThroughScreens(int limit);

    // Called before every harness step (a test that moves its own clock).
    void SetBeforeStep(std::function<void()> hook) { m_beforeStep = std::move(hook); }
    // Off: goods are left on the belt; ring-ups and tutorial boxes still go.
    void SetPlacingGoods(bool on) { m_placing = on; }
    // On: a ready cart is rung up only once full, or when its customer grows
    // impatient or the good nearest a belt's end fits nowhere else.
    void SetWaitForFullCarts(bool on) { m_waitForFull = on; }
    // Positive: goods are taken only once that close to their belt's end, so
    // that they ride a while (pictures).
    void SetTakeWithin(float pixels) { m_takeWithin = pixels; }
    const Counts& GetCounts() const { return m_counts; }

private:
    struct Plan
    {
        Quillbeck::GamePiece* piece = nullptr;
        Quillbeck::CustomerStation* station = nullptr;
        int rotation = 0; // the piece's rotation at the drop
        int column = 0;
        int row = 0;
        int score = 0;
    };

    Quillbeck::QuillbeckLevel* Level() const;
    bool OnPlayScreen() const;
    // Plans for one good into any tray that takes it; false when none does.
    bool PlanFor(Quillbeck::GamePiece* piece, Plan& best, Quillbeck::CustomerStation* only = nullptr) const;
    bool FitsSomewhere(Quillbeck::GamePiece* piece, Quillbeck::CustomerStation* only) const;
    // The goods that can be taken off the belts, nearest an end first.
    std::vector<Quillbeck::GamePiece*> BeltGoods() const;
    float DistanceToEnd(const Quillbeck::GamePiece& piece) const;
    // The centre of the station's ring-up button when it can be clicked.
    bool ReadyButton(const Quillbeck::CustomerStation& station, Brantle::Vector2<float>& centre) const;
    bool StillFits(const Plan& plan) const;
    bool TryRingUp();
    bool TryPickUp();
    void Carry(Quillbeck::GamePiece* held);
    Brantle::Vector2<float> DropPoint(const Plan& plan) const;
    void Click(const Brantle::Vector2<float>& point);
    // Drops the held good at the cursor: a release while the button is down, else a click.
    void LetGo();
    void HarnessStep();

    PlayHarness& m_harness;
    std::function<void()> m_beforeStep;
    Counts m_counts;
    bool m_placing = true;
    bool m_waitForFull = false;
    float m_takeWithin = 0.0f;
    bool m_buttonDown = false;
    Plan m_plan;
    int m_carrySteps = 0;
    Brantle::Vector2<float> m_carryFrom;
    Brantle::Vector2<float> m_grabPoint;
    Brantle::Vector2<float> m_cursor;
    // After a press a control took, no pick-up before this step.
    long long m_pickPauseUntil = 0;
};
} // namespace GameTest
