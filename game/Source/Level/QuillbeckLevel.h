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
#include "Foundation/GameDefinitions.h"
#include "Framework/DrawableObject.h"
#include "Framework/IInputHandler.h"
#include "Framework/TaskStatus.h"

#include <cstdint>
#include <functional>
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
class AdvertSign;
class GamePiece;
struct EndlessPowerup;
class UpgradeBox;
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

    // The level of the current screen, or null (a screen without one).
    static QuillbeckLevel* FindCurrent();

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
    // The store floor of "LevelLayout" (QuillbeckLevelLayout.cpp): the
    // decorations, belts and customer stations, each kind in document order,
    // added to the current screen. Endless belts run speed x
    // beltSpeedMultiplier^shift (speedUpSpeed raised to it; upgradable when
    // the run owns a belt stopper). Objects built before an error stay.
    void LoadLevelLayout(XmlReader& reader, const xmlpp::Node* settings);
    // The goodies the endless run has bought, on their slots (so far the
    // customer stations; one whose state the table lacks is skipped, logged).
    void InstallEndlessUpgrades();
    // speed x multiplier^shiftNumber, at most 10000 px/s.
    static float ScaleEndlessBeltSpeed(float speed, float multiplier, int shiftNumber);

    // The goodie part of the floor: the layout's "StorageStation" elements
    // (state 0 to the number of storage states) and goodie boxes, each at its
    // x, y and blinking when newPowerupBlink says so ("ClockStopBox" in
    // endless files only); and the storage stations and boxes an endless run
    // bought, on their slots. The objects join the current screen.
    void LoadGoodieLayout(XmlReader& reader, const xmlpp::Node* layout);
    void InstallEndlessGoodie(const Brantle::Vector2<float>& at, const EndlessPowerup& bought);
    // A goods, gift, clock-stop or eraser box of a goodie type with the
    // level's price list; null for other types.
    UpgradeBox* MakeGoodieBox(int type) const;

    // The ad signs: the layout's "AdBarDonationBox" and "BannerAdBarDonationBox"
    // (at most one each; the box at the element's x, y, the sign at the game
    // settings' place), and a bought ad goodie of an endless run, placed only
    // when no sign of either kind stands yet.
    void LoadAdvertLayout(XmlReader& reader, const xmlpp::Node* layout);
    void InstallEndlessAdvert(const Brantle::Vector2<float>& at, int type);
    // A new sign of the goodie type (AdBar or BannerAdBar) with its box at
    // boxAt, placed and added to the current screen; null for other types.
    AdvertSign* AddAdvertSign(int type, const Brantle::Vector2<float>& boxAt);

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
    int GetCustomersDone() const { return m_customersDone; }
    float GetGoodPieceChance() const { return m_goodPieceChance; }
    int GetMusicSlot() const { return m_musicSlot; }
    int GetAlarmSlot() const { return m_alarmSlot; }
    const std::set<int>& GetPausedEffectSlots() const { return m_pausedEffectSlots; }
    const std::set<int>& GetDuckedMusicSlots() const { return m_duckedMusicSlots; }

    // ---- Entry points of the floor objects (QuillbeckLevelEntryPoints.cpp) ----
    // Floor objects find the level by name ("QuillbeckLevel") and call these.
    // Steps on HUD and floor objects that are missing from the screen are
    // skipped.
    //
    // Money and approval. AddDollars adds to the level's money and approval
    // per dollar to the ApprovalMeter (a new whole thumb plays
    // "SFX_GotApproval", or "SFX_TooManyThumbs" past 5); true when the payment
    // crossed the goal or the expert goal (never in endless play).
    bool AddDollars(int amount);
    // Where flying dollars aim (the DollarMeter's target); false, and target
    // untouched, without a meter.
    bool GetDollarMeterTarget(Brantle::Vector2<float>& target) const;

    // Mistakes. Ignored once the limit is reached; the second one fires
    // "TwoMistakes" at pointerAt; "SFX_Mistake", or "SFX_TooManyMistakes" for
    // the one that reaches the limit. kind: 0 a customer, 1..3 a belt's end.
    void AddMistake(const Brantle::Vector2<float>& where, int kind);
    void AddMistakeAt(const Brantle::Vector2<float>& where, const Brantle::Vector2<float>& pointerAt,
                      int kind);
    // Takes one back, only while 0 < mistakes < limit.
    void EraseMistake(const Brantle::Vector2<float>& from);

    // Customers. The first three do nothing in endless play.
    void TakeNextCustomer();
    void OnCustomerLeftLine();
    void OnCustomerFinished();
    // Customers not yet taken by a station; -1 (unlimited) in endless play.
    int GetCustomersToCome() const { return m_endless ? -1 : m_customersToCome; }
    // Seconds, uniform in [newCustomerTimeMin, newCustomerTimeMax].
    float GetNewCustomerDelay() const;
    // A colour (never Wild) and shape for a customer's object request that
    // fits a cart of cartColumns x cartRows either way round, drawn with the
    // level's commodity ratios. Never loops forever: after MaxRequestDraws
    // draws it chooses among the fitting pairs by weight, and with none it
    // gives 1x1 in the first non-Wild colour with a weight (Blue when none),
    // logged once.
    static constexpr int MaxRequestDraws = 64;
    void ChooseRequestItem(int& colour, int& shape, int cartColumns, int cartRows);
    void AddFulfilledRequest() { ++m_requestsFulfilled; }
    void AddFullCartSameColor() { ++m_fullCartsSameColor; }
    void AddFullCartMixedColor() { ++m_fullCartsMixedColor; }
    int GetRequestsFulfilled() const { return m_requestsFulfilled; }
    int GetFullCartsSameColor() const { return m_fullCartsSameColor; }
    int GetFullCartsMixedColor() const { return m_fullCartsMixedColor; }

    // Goods: the chance that the next good is one that fits somewhere.
    void ResetGoodPieceChance();
    // Times the multiplier, at most 1.
    void RaiseGoodPieceChance();
    // The helper piece: false while one is on the floor or none are left,
    // else a draw against rondoAppearanceChance.
    bool ShouldRondoAppear() const;
    void OnRondoAppeared();
    void OnRondoGone() { m_rondoOnFloor = false; }
    bool IsRondoOnFloor() const { return m_rondoOnFloor; }
    int GetRondoAppearancesLeft() const { return m_rondoAppearancesLeft; }
    // A good being destroyed: the level lets go of it where it holds or
    // highlights it.
    void ForgetPiece(GamePiece* piece);

    // Belts: the alarm loops while at least one belt wants it (counted; the
    // callers balance Start and Stop). Its slot is paused with the level.
    void StartConveyerAlarm();
    void StopConveyerAlarm();
    int GetAlarmRequests() const { return m_alarmRequests; }
    int GetConveyerAlarmPixels() const { return m_gameSettings.conveyerAlarmPixels; }
    float GetConveyerUpgradePauseTime() const { return m_gameSettings.conveyerUpgradePauseTime; }
    // The conveyer alarm's slot: paused and resumed with the level's effects.
    void SetAlarmSlot(int slot);

    // Goodies, ads, clock.
    // Seconds, uniform in [powerupUpgradeTimeMin, powerupUpgradeTimeMax].
    float GetPowerupUpgradeTime() const;
    // A goodie box finished an upgrade of this kind; the level itself has
    // nothing to add yet.
    virtual void OnUpgradeApplied(PowerupType::Value id) {}
    bool WasCartUpgradeBought() const { return m_cartUpgradeBought; }
    void SetCartUpgradeBought(bool bought) { m_cartUpgradeBought = bought; }
    bool WasGiftBought() const { return m_giftBought; }
    void SetGiftBought(bool bought) { m_giftBought = bought; }
    // Every customer reschedules its request with the new count.
    void AddAds(int count);
    // Without rescheduling; the callers balance AddAds.
    void RemoveAds(int count) { m_adsOnFloor -= count; }
    int GetAdCount() const { return m_adsOnFloor; }
    float GetAdFadeoutDelay() const { return m_gameSettings.adFadeoutDelay; }
    float GetAdFadeoutTime() const { return m_gameSettings.adFadeoutTime; }
    float GetBannerAdFadeoutDelay() const { return m_gameSettings.bannerAdFadeoutDelay; }
    float GetBannerAdFadeoutTime() const { return m_gameSettings.bannerAdFadeoutTime; }
    bool GetSameColorBonusInUnfilledCarts() const { return m_gameSettings.sameColorBonusInUnfilledCarts; }
    // Stops the shift clock for clockFreezeLength seconds (0: no freeze, no effect).
    void FreezeClock(const Brantle::Vector2<float>& from);
    bool IsClockFrozen() const { return m_clockFreezeLeft > 0.0f; }
    // ---- End of the entry points ----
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
    // The level file of either kind: its GameSettings over the global ones,
    // readSettings on its settings element (the kind's own settings), then the
    // customer and goods ratios and the layout they share. False, with the
    // error shown, when the file is missing or broken.
    bool ReadLevelFile(const std::string& levelName, const char* settingsElement,
                       const std::function<void(XmlReader&, const xmlpp::Node*)>& readSettings);
    void ReadLevelSettings(XmlReader& reader, const xmlpp::Node* settings);
    void ReadEndlessLevelSettings(XmlReader& reader, const xmlpp::Node* settings);
    void ReadShiftGoalIncreases(XmlReader& reader, const xmlpp::Node* settings);
    void ReadAvailableUpgrades(XmlReader& reader, const xmlpp::Node* settings);
    void QueueIntroScreens(XmlReader& reader, const xmlpp::Node* settings);
    // One element of the level layout each.
    void AddLayoutDecoration(XmlReader& reader, const xmlpp::Node* node);
    void AddLayoutConveyer(XmlReader& reader, const xmlpp::Node* node);
    void AddLayoutCustomerStation(XmlReader& reader, const xmlpp::Node* node);
    void CreateNormalHud();
    void CreateEndlessHud();
    void CreatePauseButton();
    void AddApprovalMeter();
    void AddXMeter();
    void AddDollarMeter(int goal, int expertGoal, const Brantle::Vector2<float>& location);
    void ShowLoadError(const char* caption, const std::exception& error);

    Brantle::TaskStatus StartMusic();
    void UpdateNormalRules(float dt);
    void UpdateEndlessRules(float dt);
    // The ending: the first call starts it, later ones report whether it is over.
    bool RunEndingStep(float dt);
    void EndLevel();
    void BurstConfetti();
    // The HUD's customer line with its waiting stand, the store owner and the sign.
    void AddCustomerLine(int numCustomers);
    void AddMrBoffoMeter();
    void AddGameNotification();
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
    // Entry-point state (QuillbeckLevelEntryPoints.cpp).
    GamePiece* m_heldPiece = nullptr;
    GamePiece* m_highlightedTarget = nullptr;
    bool m_rondoOnFloor = false;
    int m_alarmRequests = 0;
    bool m_requestFallbackLogged = false;
    LevelSettings m_levelSettings;
    GameSettings m_gameSettings;
    std::vector<int> m_powerupCosts[PowerupCostListCount];
    std::vector<float> m_customerRatios;
    std::vector<int> m_shiftGoalIncreases;
};
} // namespace Quillbeck
