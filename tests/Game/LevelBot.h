// The level bot: plays the level of the play screen on top through the
// harness's mouse, as a person would. Each step it reads the floor from the
// play screen's object database (the goods on the belts, each occupied
// station's tray grid, its ready ring-up button), rings up a cart that is
// worth ringing up, or takes the good nearest a belt's end that fits some
// tray, turns it with right clicks until it fits, carries it there with the
// button held and lets go over the cells it fits. The shopping helper is
// carried like a good and let go over the cell where the tray squeezes him
// into the best place. A tutorial box that covers the floor is closed by its
// close button.
//
// It only reads the floor: everything it does goes in as mouse input, so the
// same seed and data make the same game. Goodie boxes are bought only when
// asked (BuyBox, SetBuying), with a press on the box's price area.
#pragma once

#include "Game/PlayHarness.h"

#include "Base/Vector2.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quillbeck
{
class CustomerStation;
class CustomerTray;
class GamePiece;
class QuillbeckLevel;
class ShapeGrid;
class StorageUnit;
class UpgradeBox;
} // namespace Quillbeck

namespace GameTest
{
struct TrayFacts;

class LevelBot
{
public:
    struct Counts
    {
        int pickUps = 0;
        int drops = 0;
        int ringUps = 0;
        int tutorialBoxesClosed = 0;
        // Shopping helpers let go into a cart.
        int helpersPlaced = 0;
        // Goods let go into storage.
        int stored = 0;
        // Goodie names (PowerupTypeNames) of the boxes bought, in order.
        std::vector<std::string> bought;
        // Goods carried back to their belt's start (SetRescuingGoods).
        int rescues = 0;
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

    // Steps through the screens before play (movies, the lesson movie, a new
    // feature's intro and the level's intro, whose OKs it clicks, tutorial
    // boxes) until the play screen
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
    // On: a good about to fall off a belt that fits no cart is carried back to
    // the belt's start (the long curve check plays this way).
    void SetRescuingGoods(bool on) { m_rescuing = on; }
    // On: a good near its belt's end that fits no cart is parked in storage,
    // and a stored good is carried on into a cart it fits. Off by default.
    void SetUsingStorage(bool on) { m_useStorage = on; }
    const Counts& GetCounts() const { return m_counts; }

    // Goodie boxes, named as PowerupTypeNames ("AdBar", "BeltStopper", ...).
    // A press on the price area of the first box of that goodie that is ready
    // to buy; true when the press bought it. Never while a good is held (the
    // press would let it go). No harness step.
    bool BuyBox(const std::string& goodie);
    bool BuyBox(Quillbeck::UpgradeBox& box);
    // While playing with no good in hand, a box of one of these goodies is
    // bought as soon as it is ready; "*" stands for every box. Empty: none.
    void SetBuying(std::vector<std::string> goodies) { m_buying = std::move(goodies); }
    // Where a press buys the box: the middle of its price area, or of the box
    // when it has none.
    static Brantle::Vector2<float> PricePoint(const Quillbeck::UpgradeBox& box);

private:
    struct Plan
    {
        Quillbeck::GamePiece* piece = nullptr;
        Quillbeck::CustomerStation* station = nullptr;
        int rotation = 0; // the piece's rotation at the drop
        int column = 0;
        int row = 0;
        int score = 0;
        // The helper: the cell under the cursor at the drop and the size
        // (0 1x1, 1 1x2, 2 1x3) the tray squeezes him to there.
        bool helper = false;
        int size = 0;
        int cursorColumn = 0;
        int cursorRow = 0;
        // The good fills the cart's last free cells.
        bool fills = false;
        // Set instead of station: the good goes into storage.
        Quillbeck::StorageUnit* unit = nullptr;
    };

    Quillbeck::QuillbeckLevel* Level() const;
    bool OnPlayScreen() const;
    // Plans for one good into any tray that takes it; false when none does.
    bool PlanFor(Quillbeck::GamePiece* piece, Plan& best, Quillbeck::CustomerStation* only = nullptr) const;
    // Every place the helper can be squeezed into in this tray.
    void PlanHelper(Quillbeck::GamePiece* piece, Quillbeck::CustomerStation* station, const TrayFacts& facts,
                    bool& found, Plan& best) const;
    bool FitsSomewhere(Quillbeck::GamePiece* piece, Quillbeck::CustomerStation* only) const;
    // The goods that can be taken off the belts, nearest an end first.
    std::vector<Quillbeck::GamePiece*> BeltGoods() const;
    float DistanceToEnd(const Quillbeck::GamePiece& piece) const;
    // The centre of the station's ring-up button when it can be clicked.
    bool ReadyButton(const Quillbeck::CustomerStation& station, Brantle::Vector2<float>& centre) const;
    bool StillFits(const Plan& plan) const;
    // A place in some storage unit for the good; false when none has room.
    bool PlanStorage(Quillbeck::GamePiece* piece, Plan& best) const;
    // The goods lying in storage, top to bottom, left to right.
    std::vector<Quillbeck::GamePiece*> StoredGoods() const;
    // Presses at a good's grab point to pick it up: the piece now held, or
    // nullptr when a control took the press (released, picking paused).
    Quillbeck::GamePiece* PressOn(const Brantle::Vector2<float>& grab);
    // Presses on the good and holds it with the plan; false when a control
    // took the press.
    bool Take(Quillbeck::GamePiece* piece, const Plan& plan);
    bool TryRingUp();
    bool TryBuy();
    bool Wanted(const Quillbeck::UpgradeBox& box) const;
    bool TryPickUp();
    bool TryRescue();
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
    bool m_rescuing = false;
    bool m_useStorage = false;
    std::vector<std::string> m_buying;
    bool m_buttonDown = false;
    Plan m_plan;
    int m_carrySteps = 0;
    Brantle::Vector2<float> m_carryFrom;
    Brantle::Vector2<float> m_grabPoint;
    Brantle::Vector2<float> m_cursor;
    // After a press a control took, no pick-up before this step.
    long long m_pickPauseUntil = 0;
    // After a press on a box that did not buy it, no buying before this step.
    long long m_buyPauseUntil = 0;
};
} // namespace GameTest
