// The referee of one career level or one endless shift. The play screen makes
// one, adds it under the name "QuillbeckLevel" and has it load the level; from
// then on it holds the settings of the game settings file and the level file,
// builds the HUD, keeps the running counts, checks every frame whether a goal,
// a warning or the end has come, runs the two-second ending and pushes the
// result screen. It owns no floor or HUD object: it finds them in the play
// screen by their names, and a step whose object is missing is skipped.
//
// Loading: an error in the game settings file or the level file shows an error
// box (file, line, cause) and leaves the level unloaded: it then does nothing
// and the player leaves through the in-game menu. Objects built before the
// error stay.
//
// Sounds: the game music's slot is halved by Pause and doubled by Resume, the
// alarm's slot paused and resumed; both are stopped when the level goes.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Base/Vector2.h"
#include "Framework/DrawableObject.h"
#include "Framework/IInputHandler.h"
#include "Framework/TaskStatus.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace xmlpp
{
class Node;
}

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
class GamePiece;
class XmlReader;

class QuillbeckLevel : public Brantle::DrawableObject
{
public:
    // The attributes of "GameSettings" (times in seconds).
    struct GameSettings
    {
        float newCustomerTimeMin = 0.0f;
        float newCustomerTimeMax = 0.0f;
        float powerupUpgradeTimeMin = 0.0f;
        float powerupUpgradeTimeMax = 0.0f;
        float conveyerUpgradePauseTime = 0.0f;
        int conveyerAlarmPixels = 0;
        float adFadeoutDelay = 0.0f;
        float adFadeoutTime = 0.0f;
        float bannerAdFadeoutDelay = 0.0f;
        float bannerAdFadeoutTime = 0.0f;
        int numberOfMistakesAllowed = 0;
        float approvalPerDollar = 0.0f;
        float adBarLocX = 0.0f;
        float adBarLocY = 0.0f;
        float bannerAdBarLocX = 0.0f;
        float bannerAdBarLocY = 0.0f;
        int warnWhenNumCustomersLeft = 0;
        bool sameColorBonusInUnfilledCarts = false;
        float shiftEndWarningTimeLeft1 = 0.0f;
        float shiftEndWarningTimeLeft2 = 0.0f;
        float clockFreezeLength = 0.0f;
        int mistakeEraserNumMistakesToErase = 0;
    };

    // "LevelSettings" and the shared part of "EndlessLevelSettings".
    struct LevelSettings
    {
        int dollarGoal = 0;
        int expertDollarGoal = 0;
        int numCustomers = -1;
        float rondoAppearanceChance = 0.0f;
        int maxRondoAppearances = 0;
        float conveyerGoodPieceChance = 0.0f;
        float conveyerGoodPieceChanceMultiplier = 0.0f;
        bool disableLevelWinRequestsLine = false;
        // Endless only.
        int shiftLength = 0;
        int shiftDollarGoalStart = 0;
        float beltSpeedMultiplier = 0.0f;
        bool waitForLastCustomerToEndShift = false;
    };

    // The twelve goodie cost lists, in reading order.
    enum PowerupCostList
    {
        ConveyerCosts,
        GiftCosts,
        TripleGiftCosts,
        SweetsCosts,
        SuperSweetsCosts,
        ReturnsCosts,
        WrappingPaperCosts,
        AdCosts,
        BannerAdCosts,
        CartWrapperCosts,
        ClockStopCosts,
        MistakeEraserCosts,
        PowerupCostListCount
    };
    // The element names of the lists ("ConveyerPowerupCostScale" ...).
    static const char* const PowerupCostListNames[PowerupCostListCount];

    // The captions of the error boxes.
    static constexpr const char* GameSettingsErrorCaption =
        "There was an error loading the global GameSettings file. Fix the problem and hit F5 to reload.";
    static constexpr const char* LevelErrorCaption =
        "There was an error loading the level. Fix the problem and hit F5 to reload.";

    // The ending lasts at least this long before the result screen.
    static constexpr float EndingSeconds = 2.0f;

    QuillbeckLevel();
    // Stops the music and the alarm.
    ~QuillbeckLevel() override;

    Brantle::InternedName GetName() const override;
    void Update(float dt) override;

    // Loads the level file levelName + ".xml" (a career level or an endless
    // shift of the current endless run). Called once, right after the level
    // joined the play screen, with that screen current.
    void LoadNormalLevel(const std::string& levelName);
    void LoadEndlessLevel(const std::string& levelName);

    // The play screen is covered / uncovered. Calls come in pairs; a Resume
    // without a Pause before it does nothing.
    void Pause();
    void Resume();

    // Input the play screen's objects did not take.
    Brantle::MessageResult KeyDown(int virtualKey);
    Brantle::MessageResult KeyUp(int virtualKey);
    Brantle::MessageResult MouseMove(int x, int y);
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y);
    Brantle::MessageResult MouseUp(Brantle::MouseButton button, int x, int y);

    // The settings readers, also called by the loaders above. Each throws the
    // reader's FileReadException (file, line, cause); values read before an
    // error stay.
    //
    // "GameSettings": the global file (isOverride false: every attribute and
    // list required) or a level file's override (every part optional; absent
    // parts keep the global values).
    void LoadGameSettings(XmlReader& reader, const xmlpp::Node* node, bool isOverride);
    // One cost list: at least one "powerup" in the global file; in an override
    // a list with entries replaces the whole list, one without keeps it.
    void LoadPowerupCosts(XmlReader& reader, const xmlpp::Node* node, const std::string& listName,
                          std::vector<int>& costs, bool isOverride);
    // The customer weights (career: "CustomerRatios/customer"; endless: the
    // ratio set of the run's shift); at least one must be positive.
    void LoadCustomerRatios(XmlReader& reader, const xmlpp::Node* settings);
    // The colour and shape weights, checked against what the department may
    // use, handed to the goods factory. Endless ratios grow by
    // ratioMultiplier per shift of the run.
    void LoadCommodityRatios(XmlReader& reader, const xmlpp::Node* settings);
    // The "customer" elements of the ratio set drawn for shiftNumber.
    std::vector<xmlpp::Node*> LoadCustomerRatioSets(XmlReader& reader, const xmlpp::Node* settings,
                                                    int shiftNumber);
    // The floor; so far only its element is required.
    void LoadLevelLayout(XmlReader& reader, const xmlpp::Node* settings);

    // The quota of shift shiftNumber: start plus increases[0..shiftNumber],
    // an index past the end taking the last increase; clamped to the int range.
    static int ComputeShiftQuota(int start, const std::vector<int>& increases, int shiftNumber);
    // ratio x multiplier^shiftNumber, kept finite.
    static float GrowRatio(float ratio, float multiplier, int shiftNumber);

    // State, for the play screen, the floor objects and tests.
    bool IsLoaded() const { return m_loaded; }
    bool IsEndless() const { return m_endless; }
    bool IsEndingStarted() const { return m_endingStarted; }
    bool IsInputEnabled() const { return m_inputEnabled; }
    bool IsBreakPending() const { return m_breakPending; }
    const std::string& GetLevelName() const { return m_levelName; }
    const GameSettings& GetGameSettings() const { return m_gameSettings; }
    const LevelSettings& GetLevelSettings() const { return m_levelSettings; }
    const std::vector<int>& GetPowerupCosts(int list) const { return m_powerupCosts[list]; }
    const std::vector<float>& GetCustomerRatios() const { return m_customerRatios; }
    const std::vector<int>& GetShiftGoalIncreases() const { return m_shiftGoalIncreases; }
    int GetShiftQuota() const { return m_shiftQuota; }
    float GetShiftTimeLeft() const { return m_shiftTimeLeft; }
    int GetDollars() const { return m_dollars; }
    int GetMistakes() const { return m_mistakes; }
    int GetCustomersToCome() const { return m_customersToCome; }
    int GetCustomersDone() const { return m_customersDone; }
    float GetGoodPieceChance() const { return m_goodPieceChance; }
    int GetMusicSlot() const { return m_musicSlot; }
    int GetAlarmSlot() const { return m_alarmSlot; }
    const std::set<int>& GetPausedEffectSlots() const { return m_pausedEffectSlots; }
    const std::set<int>& GetDuckedMusicSlots() const { return m_duckedMusicSlots; }

    // Entry points of the floor objects (more come with them).
    void AddDollars(int dollars) { m_dollars += dollars; }
    void AddMistake() { ++m_mistakes; }
    void CustomerFinished() { ++m_customersDone; }
    // Stops the clock for clockFreezeLength seconds (endless).
    void FreezeClock();
    // The conveyer alarm's slot: paused and resumed with the level's effects.
    void SetAlarmSlot(int slot);
    // Once per level: the "no more customers" picture fades in over the floor.
    void ShowNoCustomersOverlay();

    // Handling goods: one good at a time is picked up with a left press,
    // carried (snapping to a cart's cells), turned with the right button and
    // dropped with a second press, or with a release more than
    // DropOnReleaseMilliseconds after the pick-up. A drop nothing takes keeps
    // the good in the hand.
    static constexpr std::uint32_t DropOnReleaseMilliseconds = 300;
    bool IsHoldingPiece() const { return m_heldPiece != nullptr; }
    GamePiece* GetHeldPiece() const { return m_heldPiece; }
    GamePiece* GetHighlightedTarget() const { return m_highlightedTarget; }

private:
    void ResetForLoad(bool endless);
    bool ReadGlobalSettings();
    void ReadLevelSettings(XmlReader& reader, const xmlpp::Node* settings);
    void ReadEndlessLevelSettings(XmlReader& reader, const xmlpp::Node* settings);
    void ReadShiftGoalIncreases(XmlReader& reader, const xmlpp::Node* settings);
    void ReadAvailableUpgrades(XmlReader& reader, const xmlpp::Node* settings);
    void QueueIntroScreens(XmlReader& reader, const xmlpp::Node* settings);
    void CreateNormalHud();
    void CreateEndlessHud();
    void CreatePauseButton();
    void ShowLoadError(const char* caption, const std::exception& error);

    Brantle::TaskStatus StartMusic();
    void UpdateNormalRules(float dt);
    void UpdateEndlessRules(float dt);
    // The ending: the first call starts it, later ones report whether it is over.
    bool RunEndingStep(float dt);
    void EndLevel();
    void BurstConfetti();
    // Whether a mistake notice or a mistake mark still animates.
    bool IsMistakeAnimationRunning();
    bool HasPriceTags();
    // Queues a screen over the play screen.
    static void PushScreen(Brantle::ApplicationMode* screen);

    // Handling goods.
    static std::uint32_t ReadMilliseconds();
    void CentreHeldPiece(const Brantle::Vector2<float>& point);
    void PickUpPiece(GamePiece* piece, const Brantle::Vector2<float>& point);
    void ClearHighlight();
    void DropHeldPiece();
    void DragHeldPiece();
    GamePiece* m_heldPiece = nullptr;
    GamePiece* m_highlightedTarget = nullptr;
    std::uint32_t m_pickUpTime = 0;

    std::set<int> m_pausedEffectSlots;
    std::set<int> m_duckedMusicSlots;
    bool m_loaded = false;
    bool m_endless = false;
    bool m_goalNoticeShown = false;
    bool m_expertNoticeShown = false;
    bool m_customersLeftNoticeShown = false;
    bool m_endingStarted = false;
    bool m_noCustomersOverlayShown = false;
    bool m_paused = false;
    bool m_musicTaskPending = false;
    int m_customersToCome = -1;
    int m_customersDone = -1;
    int m_dollars = 0;
    int m_adsOnFloor = 0;
    int m_mistakes = 0;
    int m_requestsFulfilled = 0;
    int m_fullCartsSameColor = 0;
    int m_fullCartsMixedColor = 0;
    bool m_inputEnabled = true;
    bool m_giftBought = false;
    bool m_cartUpgradeBought = false;
    int m_alarmSlot = -1;
    int m_musicSlot = -1;
    Brantle::Vector2<float> m_cursor{0.0f, 0.0f};
    float m_goodPieceChance = 0.0f;
    float m_endTimer = 0.0f;
    float m_shiftTimeLeft = 0.0f;
    float m_clockFreezeLeft = 0.0f;
    int m_shiftQuota = 0;
    bool m_shiftWarning1Shown = false;
    bool m_shiftWarning2Shown = false;
    bool m_timeOverShown = false;
    bool m_breakPending = false;
    bool m_ended = false;
    std::string m_levelName;
    int m_rondoAppearancesLeft = 0;
    LevelSettings m_levelSettings;
    GameSettings m_gameSettings;
    std::vector<int> m_powerupCosts[PowerupCostListCount];
    std::vector<float> m_customerRatios;
    std::vector<int> m_shiftGoalIncreases;
};
} // namespace Quillbeck
