/*
 * Runs one level, normal or endless. A load reads the global settings and then the level file,
 * builds the HUD objects in the current screen and marks the level loaded. After that, Update
 * starts music, moves any held good and applies the rules of the mode on each frame. Both rule
 * paths find shared objects by name (dollar meter, notification sign, owner portrait, clock). When
 * the level is done or lost, they call RunEndingStep until it reports the wind-down over, and then
 * EndLevel pushes the result screen once. The mouse handlers pick up, rotate, carry and drop
 * goods, and Pause and Resume pause the effect channels and halve or restore the music volume.
 */
#include "Level/QuillbeckLevel.h"

#include "Audio/BASSSound.h"
#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Base/TextConversion.h"
#include "Floor/Conveyer.h"
#include "Floor/Customer.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/GamePiece.h"
#include "Floor/GamePieceContainer.h"
#include "Floor/RondoGamePiece.h"
#include "Floor/StorageUnit.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/GameTips.h"
#include "Foundation/IClickable.h"
#include "Foundation/ObjectQueries.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/XmlReader.h"
#include "Framework/AlphaTask.h"
#include "Framework/Application.h"
#include "Framework/BASSSoundVolumeTask.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/HighScoreTables.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Level/ApprovalMeter.h"
#include "Level/ConfettiBall.h"
#include "Level/CustomerLine.h"
#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/GameNotification.h"
#include "Level/LevelClock.h"
#include "Level/LevelManager.h"
#include "Level/MrBoffoMeter.h"
#include "Level/TutorialEventManager.h"
#include "Level/WaitingStand.h"
#include "Level/XMeter.h"
#include "Level/ZorbStatTracker.h"
#include "Platform/Clock.h"
#include "Platform/IClock.h"
#include "Platform/MessageBox.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/LevelLoseMode.h"
#include "Screens/LevelWinMode.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace Quillbeck
{
namespace
{
using Brantle::InternedName;
using Brantle::Vector2;

// Draw depths of what the level builds itself.
constexpr float HudTextDepth = 35.0f;
constexpr float PauseButtonDepth = 40.0f;
constexpr float EndlessOverlayDepth = 0.2f;
constexpr float NoCustomersOverlayDepth = 0.5f;

// StartMusic looks up music resources as this prefix followed by 0, 1, 2 and so on.
constexpr const char* GameMusicPrefix = "MUS_Game_Theme_";

// Null when no screen is current; each helper below checks for that.
Brantle::ObjectDatabase* Screen()
{
    return Brantle::ObjectDatabase::GetCurrent();
}

// False when no screen is current, the same as HasObjectOfType.
bool HasObjectNamed(const char* name)
{
    Brantle::ObjectDatabase* screen = Screen();
    return screen && screen->FindObject(InternedName(name));
}

bool HasObjectOfType(const char* type)
{
    Brantle::ObjectDatabase* screen = Screen();
    return screen && !screen->FindObjectsByType(InternedName(type)).empty();
}

// Takes ownership in both cases: the object goes to the current screen, or it is deleted when no
// screen is current. The caller must not use the pointer afterwards.
void AddToScreen(Brantle::Object* object)
{
    if (Brantle::ObjectDatabase* screen = Screen())
        screen->AddObject(object);
    else
        delete object;
}

// The string resource holds the name of a font, not the font itself. Its wide text is converted to
// UTF-8 and looked up as a font resource. Returns null when the string resource is missing.
Brantle::Graphics::Font* FontNamedBy(const char* stringResource)
{
    Brantle::ResourcePtr<std::wstring> fontName(stringResource);
    if (!fontName)
        return nullptr;
    return Brantle::ResourcePtr<Brantle::Graphics::Font>(Brantle::ToUtf8(*fontName)).Get();
}

// Falls back to opaque black when the colour resource is missing.
Brantle::ColorF ColorNamed(const char* name)
{
    Brantle::ResourcePtr<Brantle::ColorF> color(name);
    return color ? *color : Brantle::ColorF(0.0f, 0.0f, 0.0f, 1.0f);
}

// A line of text centred horizontally on location.
void AddCentredText(const char* name, const Vector2<float>& location, const std::wstring& text,
                    Brantle::Graphics::Font* font, const Brantle::ColorF& color)
{
    auto* sprite =
        new Brantle::TextSpriteObject(InternedName(name), HudTextDepth, location, text, font, color, 0.0f);
    sprite->SetHAlign(1);
    AddToScreen(sprite);
}
} // namespace

// Each powerup cost list is named by its entry in this array; the array is sized by
// PowerupCostListCount.
const char* const QuillbeckLevel::PowerupCostListNames[PowerupCostListCount] = {
    "ConveyerPowerupCostScale",      "GiftPowerupCostScale",        "TripleGiftPowerupCostScale",
    "SweetsPowerupCostScale",        "SuperSweetsPowerupCostScale", "ReturnsPowerupCostScale",
    "WrappingPaperPowerupCostScale", "AdPowerupCostScale",          "BannerAdPowerupCostScale",
    "CartWrapperPowerupCostScale",   "ClockStopPowerupCostScale",   "MistakeEraserPowerupCostScale"};

QuillbeckLevel::QuillbeckLevel() = default;

// Stops both the music and the alarm channel, so neither keeps playing after the level object is
// gone.
QuillbeckLevel::~QuillbeckLevel()
{
    Brantle::BASSSoundManager::StopChannel(m_musicSlot);
    Brantle::BASSSoundManager::StopChannel(m_alarmSlot);
}

// Null when no screen is current, or when the object with the level's name is not a
// QuillbeckLevel.
QuillbeckLevel* QuillbeckLevel::FindCurrent()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    return screen ? dynamic_cast<QuillbeckLevel*>(screen->FindObject(QuillbeckLevelName())) : nullptr;
}

InternedName QuillbeckLevel::GetName() const
{
    return QuillbeckLevelName();
}

// Clears every one-shot notice flag and every counter, so each load starts fresh. m_loaded stays
// false until a load succeeds, which keeps Update idle after a failed load. The tutorial is
// reactivated and its queue emptied because RunEndingStep turns it off.
void QuillbeckLevel::ResetForLoad(bool endless)
{
    m_loaded = false;
    m_endless = endless;
    m_goalNoticeShown = false;
    m_expertNoticeShown = false;
    m_customersLeftNoticeShown = false;
    m_shiftWarning1Shown = false;
    m_shiftWarning2Shown = false;
    m_timeOverShown = false;
    m_noCustomersOverlayShown = false;
    m_giftBought = false;
    m_cartUpgradeBought = false;
    m_breakPending = false;
    m_requestsFulfilled = 0;
    m_fullCartsSameColor = 0;
    m_fullCartsMixedColor = 0;
    TutorialEventManager::Instance()->SetActive(true);
    TutorialEventManager::Instance()->ClearQueue();
}

void QuillbeckLevel::ShowLoadError(const char* caption, const std::exception& error)
{
    Brantle::Platform::ShowMessageBox(caption, error.what(), Brantle::Platform::MessageBoxIcon::Error);
}

// Each read stops the load on failure; the error box has already been shown and m_loaded stays
// false.
void QuillbeckLevel::LoadNormalLevel(const std::string& levelName)
{
    ResetForLoad(false);
    if (!ReadGlobalSettings())
        return;

    // The lambda runs inside ReadLevelFile's try block, before the ratios and the layout are read.
    // Any exception it throws is therefore reported like a file error.
    const bool read = ReadLevelFile(levelName, "LevelSettings",
                                    [this](XmlReader& reader, const xmlpp::Node* settings)
                                    {
                                        ReadLevelSettings(reader, settings);
                                        QueueIntroScreens(reader, settings);
                                        // At the start every customer is still to come and none is
                                        // done.
                                        m_customersToCome = m_levelSettings.numCustomers;
                                        m_customersDone = 0;
                                        AddCustomerLine(m_levelSettings.numCustomers);
                                    });
    if (!read)
        return;

    // Reached only when both reads succeeded; the good-piece chance is taken from the settings the
    // file has just filled in.
    m_loaded = true;
    m_goodPieceChance = m_levelSettings.conveyerGoodPieceChance;
    CreateNormalHud();
    LevelManager::Instance()->MarkCurrentLevelPlayed();
    ZorbStatTracker::Instance()->StartLevel(LevelManager::Instance()->GetCurrentLevelIndex(), L"normal");
}

void QuillbeckLevel::LoadEndlessLevel(const std::string& levelName)
{
    ResetForLoad(true);
    // A saved run lives only while a shift is interrupted. One the disk keeps
    // is still played (it is what the player chose; the disk that refuses the
    // removal refuses this session's saves of the profile too), and logged.
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->DeleteRecord(
            EndlessSaveRecordName,
            "the saved endless run is not taken up, so it may be offered and continued again");
    // The global settings are read after the saved run is deleted, so a failed read still leaves
    // no saved run.
    if (!ReadGlobalSettings())
        return;

    EndlessGame* run = EndlessGame::Instance();
    const bool read = ReadLevelFile(levelName, "EndlessLevelSettings",
                                    [this, run](XmlReader& reader, const xmlpp::Node* settings)
                                    {
                                        ReadEndlessLevelSettings(reader, settings);
                                        ReadShiftGoalIncreases(reader, settings);
                                        // Upgrades from the file are read only while the run has
                                        // no slots yet.
                                        if (run->GetSlots().empty())
                                            ReadAvailableUpgrades(reader, settings);
                                    });
    if (!read)
        return;

    // The upgrades are installed before the HUD is built and the level is marked loaded.
    InstallEndlessUpgrades();
    m_loaded = true;
    m_goodPieceChance = m_levelSettings.conveyerGoodPieceChance;
    CreateEndlessHud();
    // The shift counts down from its full length, with no clock freeze running.
    m_shiftTimeLeft = static_cast<float>(m_levelSettings.shiftLength);
    m_clockFreezeLeft = 0.0f;
    // Derived from the file's starting goal, the goal increases read above and the run's shift
    // number.
    m_shiftQuota =
        ComputeShiftQuota(m_levelSettings.shiftDollarGoalStart, m_shiftGoalIncreases, run->GetShiftNumber());
    // -1 as the expert goal: endless shifts pass none to the meter.
    AddDollarMeter(m_shiftQuota, -1, Vector2<float>(-2.0f, 45.0f));
    m_mistakes = 0;
    AddXMeter();
    AddGameNotification();
    ZorbStatTracker::Instance()->StartLevel(LevelManager::Instance()->GetEndlessLevelNumber(), L"endless");
    // Shift numbers are shown counting from 1, so shift 0 shows as 1. At INT_MAX the +1 would
    // overflow, so that number is shown unchanged.
    const int shownShift = run->GetShiftNumber() < std::numeric_limits<int>::max() ? run->GetShiftNumber() + 1
                                                                                   : run->GetShiftNumber();
    // The intro screen is pushed only after the HUD, the meters and the sign exist.
    PushScreen(new EndlessLevelIntroMode(shownShift, m_shiftQuota));
}

bool QuillbeckLevel::ReadLevelFile(const std::string& levelName, const char* settingsElement,
                                   const std::function<void(XmlReader&, const xmlpp::Node*)>& readSettings)
{
    // The ad count and the customer appearance counts are reset before reading, so they start at
    // zero even if the read fails partway.
    m_levelName = levelName;
    m_adsOnFloor = 0;
    CustomerFactory::Instance().ResetAppearanceCounts();
    try
    {
        XmlReader reader(Brantle::FromUtf8(levelName), L".xml", 1);
        const xmlpp::Node* root = reader.GetRootNode();
        // GameSettings elements in the level file, found no deeper than one level below the root,
        // are loaded on top of the global settings read earlier.
        for (const xmlpp::Node* overrideNode : reader.FindNodesAtMost(root, "GameSettings", 1))
            LoadGameSettings(reader, overrideNode, true);
        // A missing settings element throws, which ends the load through the error box.
        const xmlpp::Node* settings = reader.GetRequiredChild(root, settingsElement);
        readSettings(reader, settings);
        LoadCustomerRatios(reader, settings);
        LoadCommodityRatios(reader, settings);
        LoadLevelLayout(reader, settings);
    }
    catch (const std::exception& error)
    {
        // Any std::exception raised while reading, including one from the callback, shows a
        // message box with its text and fails the load.
        ShowLoadError(LevelErrorCaption, error);
        return false;
    }
    return true;
}

bool QuillbeckLevel::ReadGlobalSettings()
{
    try
    {
        // The global file is reread on every load, so each level's overrides start from the same
        // base.
        XmlReader reader(GameSettingsFileName, L".xml", 1);
        LoadGameSettings(reader, reader.GetRequiredChild(reader.GetRootNode(), "GameSettings"), false);
        return true;
    }
    catch (const std::exception& error)
    {
        ShowLoadError(GameSettingsErrorCaption, error);
        return false;
    }
}

void QuillbeckLevel::CreatePauseButton()
{
    Brantle::ResourcePtr<Brantle::Graphics::ImageList> images("PauseButtonImages");
    AddToScreen(new Brantle::ButtonObject(InternedName("PauseButton"), PauseButtonDepth,
                                          Vector2<float>(4.0f, 0.0f), images.Get(), 0.0f, nullptr, nullptr,
                                          Brantle::ColorF(1, 1, 1, 1)));
}

void QuillbeckLevel::AddApprovalMeter()
{
    auto* meter = new ApprovalMeter(5.0f);
    meter->SetLocation(Vector2<float>(17.0f, 548.0f));
    AddToScreen(meter);
}

void QuillbeckLevel::AddXMeter()
{
    // The mistake meter is sized by the number of mistakes allowed.
    auto* meter = new XMeter(m_gameSettings.numberOfMistakesAllowed);
    meter->SetLocation(Vector2<float>(71.0f, 538.0f));
    AddToScreen(meter);
}

void QuillbeckLevel::AddDollarMeter(int goal, int expertGoal, const Vector2<float>& location)
{
    auto* meter = new DollarMeter(goal, expertGoal);
    meter->SetLocation(location);
    AddToScreen(meter);
}

void QuillbeckLevel::AddCustomerLine(int numCustomers)
{
    // The waiting stand and the customer line are both sized for the same customer count.
    auto* stand = new WaitingStand(numCustomers);
    stand->SetLocation(Vector2<float>(206.0f, 24.0f));
    AddToScreen(stand);
    auto* line = new CustomerLine(numCustomers);
    line->SetLocation(Vector2<float>(255.0f, 16.0f));
    AddToScreen(line);
}

void QuillbeckLevel::AddMrBoffoMeter()
{
    auto* owner = new MrBoffoMeter;
    owner->SetLocation(Vector2<float>(16.0f, 436.0f));
    AddToScreen(owner);
}

void QuillbeckLevel::AddGameNotification()
{
    auto* notification = new GameNotification;
    notification->SetLocation(Vector2<float>(400.0f, 300.0f));
    AddToScreen(notification);
}

void QuillbeckLevel::CreateNormalHud()
{
    LevelManager* manager = LevelManager::Instance();
    std::wstring department;
    // When the current indices do not form a valid level, the department stays empty and the
    // caption is just the Level text and a space. Otherwise, department number 2 and level 3 give
    // the Level text followed by "2-3".
    std::wstring level = GameTextManager::Instance()->GetText("gametext.Level") + L" ";
    if (manager->IsValidLevel(manager->GetCurrentDepartmentIndex(),
                              manager->GetCurrentLevelIndexInDepartment()))
    {
        department = manager->GetCurrentDepartmentDisplayNameCaps();
        level += std::to_wstring(manager->GetCurrentDepartmentNumber()) + L"-" +
                 std::to_wstring(manager->GetCurrentLevelNumberInDepartment());
    }
    AddCentredText("DepartmentNameplate", Vector2<float>(748.0f, 20.0f), department,
                   FontNamedBy("DeptNameFont"), ColorNamed("DeptNameColor"));
    AddCentredText("LevelNameplate", Vector2<float>(748.0f, 34.0f), level, FontNamedBy("LevelNameFont"),
                   ColorNamed("LevelNameColor"));

    // Mistakes are reset before the mistake meter is created.
    m_mistakes = 0;
    AddApprovalMeter();
    AddXMeter();
    AddDollarMeter(m_levelSettings.dollarGoal, m_levelSettings.expertDollarGoal, Vector2<float>(6.0f, 45.0f));
    AddMrBoffoMeter();
    CreatePauseButton();
    AddGameNotification();
}

void QuillbeckLevel::CreateEndlessHud()
{
    const int shiftNumber = EndlessGame::Instance()->GetShiftNumber();
    AddCentredText(
        "ShiftCaption", Vector2<float>(748.0f, 19.0f), GameTextManager::Instance()->GetText("gametext.Shift"),
        Brantle::ResourcePtr<Brantle::Graphics::Font>("Futura8").Get(), Brantle::ColorF(0, 0, 0, 1));
    // Widened to long long, so shift number INT_MAX still shows as INT_MAX + 1 without overflow.
    AddCentredText("ShiftNumber", Vector2<float>(748.0f, 35.0f),
                   std::to_wstring(static_cast<long long>(shiftNumber) + 1),
                   Brantle::ResourcePtr<Brantle::Graphics::Font>("Futura12").Get(),
                   Brantle::ColorF(1, 1, 1, 1));
    m_mistakes = 0;
    AddApprovalMeter();
    AddMrBoffoMeter();
    CreatePauseButton();
    // The clock starts at the full shift length; UpdateEndlessRules then sets the time left on it
    // each frame.
    auto* clock = new LevelClock(m_levelSettings.shiftLength);
    clock->SetLocation(Vector2<float>(372.0f, 1.0f));
    AddToScreen(clock);
    Brantle::ResourcePtr<Brantle::Graphics::Image> overlay("EndlessBackgroundOverlay");
    AddToScreen(new Brantle::ImageSpriteObject(InternedName("EndlessBackgroundOverlay"), EndlessOverlayDepth,
                                               Vector2<float>(200.0f, 0.0f), overlay.Get()));
}

void QuillbeckLevel::Update(float dt)
{
    // Nothing runs until a load has succeeded.
    if (!m_loaded)
        return;
    // m_musicTaskPending allows only one queued music start at a time. If StartMusic finds no
    // music, the slot stays empty and the next frame queues another attempt.
    if (m_musicSlot == Brantle::BASSSoundManager::NoChannel && !m_musicTaskPending)
    {
        m_musicTaskPending = true;
        AddTask(new FunctionTask<QuillbeckLevel>(&QuillbeckLevel::StartMusic));
    }
    // Dispatched every frame with the last known cursor, not only when the mouse moves.
    IClickable::DispatchMouseMove(m_cursor);
    DragHeldPiece();
    TutorialEventManager::Instance()->ShowNextEvent();
    if (m_endless)
        UpdateEndlessRules(dt);
    else
        UpdateNormalRules(dt);
}

Brantle::TaskStatus QuillbeckLevel::StartMusic()
{
    // Cleared first, so Update may queue another attempt if no channel results.
    m_musicTaskPending = false;
    int count = 0;
    // Counts consecutive music resources from index 0 up to the first missing one. For example,
    // with _0, _1 and _2 present the count is 3; a gap at _1 would stop the count at 1, leaving _2
    // unused.
    while (Brantle::ResourcePtr<Brantle::BASSSound>(GameMusicPrefix + std::to_string(count)))
        ++count;
    if (count > 0)
    {
        const std::string name = GameMusicPrefix + std::to_string(Brantle::RandomIntInRange(0, count));
        m_musicSlot = Brantle::BASSSoundManager::PlaySound(name.c_str(), -1, 1.0f);
        // A slot that plays is recorded among the music slots whose volume Pause halves.
        if (m_musicSlot != Brantle::BASSSoundManager::NoChannel)
            m_duckedMusicSlots.insert(m_musicSlot);
    }
    return Brantle::TaskFinished;
}

void QuillbeckLevel::UpdateNormalRules(float dt)
{
    // Once EndLevel has run, nothing more is checked.
    if (m_ended)
        return;
    // The goal notices follow the dollars the meter has counted, which lag
    // behind m_dollars while flying dollars are under way.
    if (Brantle::ObjectPtr<DollarMeter> meter(DollarMeter::MeterName()); meter)
    {
        const int counted = meter->GetDollars();
        // Both notices can fire in the same frame when counted dollars cross both goals at once,
        // and each bursts its own confetti ball.
        if (!m_goalNoticeShown && counted >= m_levelSettings.dollarGoal)
        {
            m_goalNoticeShown = true;
            if (Brantle::ObjectPtr<GameNotification> sign(GameNotification::NotificationName()); sign)
                sign->ShowGoalReached();
            BurstConfetti();
        }
        if (!m_expertNoticeShown && counted >= m_levelSettings.expertDollarGoal)
        {
            m_expertNoticeShown = true;
            if (Brantle::ObjectPtr<GameNotification> sign(GameNotification::NotificationName()); sign)
                sign->ShowExpertGoalReached();
            BurstConfetti();
        }
    }
    // Warns once, when the line is down to the threshold, and only in levels that start with more
    // customers than the threshold. With a threshold of 5 and 4 customers, the warning never
    // shows.
    if (Brantle::ObjectPtr<CustomerLine> line(CustomerLine::LineName());
        line && !m_customersLeftNoticeShown && line->GetCount() <= m_gameSettings.warnWhenNumCustomersLeft &&
        m_levelSettings.numCustomers > m_gameSettings.warnWhenNumCustomersLeft)
    {
        m_customersLeftNoticeShown = true;
        if (Brantle::ObjectPtr<GameNotification> sign(GameNotification::NotificationName()); sign)
            sign->ShowCustomersLeftWarning();
    }

    // The level ends when every customer is done or the mistakes reach the allowed count; with 3
    // allowed, the third mistake ends it.
    const bool allServed = m_customersDone == m_levelSettings.numCustomers;
    const bool tooManyMistakes = m_mistakes >= m_gameSettings.numberOfMistakesAllowed;
    if (!allServed && !tooManyMistakes)
        return;
    // The first such frame starts the ending, and RunEndingStep keeps returning false until the
    // wind-down is over.
    if (!RunEndingStep(dt))
        return;
    // A level with every customer served also waits for its price tags to go, and a lost one waits
    // for the mistake animation. This check repeats each frame until then.
    if ((allServed && !HasPriceTags()) || (tooManyMistakes && !IsMistakeAnimationRunning()))
        EndLevel();
}

void QuillbeckLevel::UpdateEndlessRules(float dt)
{
    // Set by EndLevel after a passed shift, so the break screen is queued on the Update after the
    // summary screen.
    if (m_breakPending)
    {
        m_breakPending = false;
        PushScreen(new EndlessLevelBreakMode);
        return;
    }
    if (m_ended)
        return;

    // While a clock freeze lasts, the shift time does not run down.
    if (m_clockFreezeLeft > 0.0f)
    {
        m_clockFreezeLeft -= dt;
        // The freeze is over at 0 as well: an exact 0 must not leave the clock stopped.
        if (m_clockFreezeLeft <= 0.0f)
            if (Brantle::ObjectPtr<LevelClock> clock(LevelClock::ClockName()); clock)
                clock->StopClockStopper();
    }
    else
    {
        // The time left can go negative, but the clock is never shown below 0.
        m_shiftTimeLeft -= dt;
        if (Brantle::ObjectPtr<LevelClock> clock(LevelClock::ClockName()); clock)
            clock->SetTimeLeft(std::max(m_shiftTimeLeft, 0.0f));
    }
    // Looked up once per frame. When the portrait is missing, its reactions are skipped but their
    // one-shot flags are still set.
    Brantle::ObjectPtr<MrBoffoMeter> owner(MrBoffoMeter::MeterName());
    // Each warning fires once, when the time left first drops strictly below its threshold.
    if (!m_shiftWarning1Shown && m_shiftTimeLeft < m_gameSettings.shiftEndWarningTimeLeft1)
    {
        m_shiftWarning1Shown = true;
        if (owner)
            owner->WarnShiftEnding();
    }
    if (!m_shiftWarning2Shown && m_shiftTimeLeft < m_gameSettings.shiftEndWarningTimeLeft2)
    {
        m_shiftWarning2Shown = true;
        if (owner)
            owner->WarnShiftEndingFinal();
    }
    // In endless mode the goal is the shift quota; the owner, the sign and a confetti ball all
    // react once.
    if (Brantle::ObjectPtr<DollarMeter> meter(DollarMeter::MeterName());
        meter && !m_goalNoticeShown && meter->GetDollars() >= m_shiftQuota)
    {
        m_goalNoticeShown = true;
        if (owner)
            owner->ShowQuotaReached();
        if (Brantle::ObjectPtr<GameNotification> sign(GameNotification::NotificationName()); sign)
            sign->ShowGoalReached();
        BurstConfetti();
    }

    const bool timeUp = m_shiftTimeLeft <= 0.0f;
    const bool waitForCustomers = m_levelSettings.waitForLastCustomerToEndShift;
    // Once time is up in a shift that waits for the last customer, the stations are closed and the
    // overlay is shown on every frame after that. ShowNoCustomersOverlay builds the overlay only
    // once.
    if (timeUp && waitForCustomers)
    {
        CustomerStation::CloseAll();
        ShowNoCustomersOverlay();
    }
    // Any customer still registered counts as left.
    const bool customersLeft = !Customer::CurrentRegistry().empty();
    if (timeUp && waitForCustomers && customersLeft && !m_timeOverShown)
    {
        m_timeOverShown = true;
        if (owner)
            owner->ShowTimeOver();
    }
    // With waiting on, the shift is over only when time is up and no customer is left; without
    // waiting, as soon as time is up. For example, time 0, waiting on and 2 customers left is not
    // over yet, and the time-over bubble shows once.
    const bool timeOver = timeUp && !(waitForCustomers && customersLeft);
    const bool tooManyMistakes = m_mistakes >= m_gameSettings.numberOfMistakesAllowed;
    if (!timeOver && !tooManyMistakes)
        return;
    if (!RunEndingStep(dt))
        return;
    // A shift that waits for customers also waits for its price tags to clear before ending.
    if ((timeOver && (!waitForCustomers || !HasPriceTags())) ||
        (tooManyMistakes && !IsMistakeAnimationRunning()))
        EndLevel();
}

bool QuillbeckLevel::RunEndingStep(float dt)
{
    // The first call starts the ending and returns false. Each later call adds dt and returns true
    // only once EndingSeconds have passed, the notification sign is hidden and no confetti ball
    // remains.
    if (!m_endingStarted)
    {
        m_endingStarted = true;
        // Disables MouseDown; MouseUp still lets a held good go.
        m_inputEnabled = false;
        TutorialEventManager::Instance()->SetActive(false);
        // Belts bring and trash nothing more; their alarm goes with the slot below.
        if (Brantle::ObjectDatabase* screen = Screen())
            for (Brantle::ObjectHandle handle : screen->FindObjectsByType(InternedName("Conveyer")))
                if (auto* belt = dynamic_cast<Conveyer*>(screen->GetObject(handle)))
                    belt->Halt();
        // Stations are closed here as well, so a level lost by mistakes also stops taking
        // customers.
        CustomerStation::CloseAll();
        if (m_musicSlot != Brantle::BASSSoundManager::NoChannel)
        {
            // A plain object added to the screen carries the volume task that brings the music to
            // 0 over EndingSeconds.
            auto* fader = new Brantle::Object;
            fader->AddTask(new Brantle::BASSSoundVolumeTask(m_musicSlot, 0.0f, false, EndingSeconds));
            AddToScreen(fader);
        }
        // The stopped alarm's slot may be reused by another sound: it must not
        // stay in the set that Pause pauses.
        Brantle::BASSSoundManager::StopChannel(m_alarmSlot);
        m_pausedEffectSlots.erase(m_alarmSlot);
        m_alarmSlot = Brantle::BASSSoundManager::NoChannel;
        // The wait counted against EndingSeconds starts at the end of this first call.
        m_endTimer = 0.0f;
        return false;
    }
    m_endTimer += dt;
    // Every confetti ball is waited for: a goal and an expert goal close
    // together burst two at once.
    Brantle::ObjectPtr<GameNotification> sign(GameNotification::NotificationName());
    return m_endTimer >= EndingSeconds && !(sign && sign->IsVisible()) && !HasObjectOfType("ConfettiBall");
}

void QuillbeckLevel::EndLevel()
{
    // Guarded so the result screen is pushed only once.
    if (m_ended)
        return;
    m_ended = true;
    const bool tooManyMistakes = m_mistakes >= m_gameSettings.numberOfMistakesAllowed;
    if (m_endless)
    {
        EndlessGame* run = EndlessGame::Instance();
        // A shift passes only without too many mistakes and with dollars at or above the quota:
        // with a quota of 500, 500 passes and 499 fails.
        const bool passed = !tooManyMistakes && m_dollars >= m_shiftQuota;
        // EndShift gets the dollars and quota whether the shift passed or failed.
        run->EndShift(m_dollars, m_shiftQuota);
        if (passed)
        {
            ZorbStatTracker::Instance()->EndLevel(m_dollars, false, m_mistakes, 0);
            // The summary screen receives the surplus over the quota, e.g. 620 against 500 gives
            // 120.
            PushScreen(new EndlessLevelSummaryMode(m_dollars - m_shiftQuota));
            m_breakPending = true;
            return;
        }
        // The run is over: a close request or a menu must not save it for continuing.
        run->MarkOver();
        // Stays -1 when the submission throws.
        int rank = -1;
        try
        {
            Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
            // An empty player name is used when no account is current.
            const std::wstring player = account ? account->GetName() : std::wstring();
            Brantle::HighScoreTables tables;
            rank = tables.Submit(Brantle::FromUtf8(LevelManager::Instance()->GetEndlessDepartmentTableName()),
                                 Brantle::HighScoreEntry(run->GetTotalDollars(), player,
                                                         static_cast<int>(std::time(nullptr))));
        }
        catch (const std::exception& error)
        {
            // A run's end still shows its screen when the table cannot be kept.
            BRANTLE_LOG("QuillbeckLevel: high score not submitted: %s\n", error.what());
        }
        try
        {
            // In its own try block, so a failed high-score submission does not skip this record,
            // or the reverse.
            LevelManager::Instance()->RecordEndlessScore(run->GetTotalDollars());
        }
        catch (const std::exception& error)
        {
            BRANTLE_LOG("QuillbeckLevel: endless score not recorded: %s\n", error.what());
        }
        ZorbStatTracker::Instance()->EndLevel(m_dollars, false, m_mistakes, 1);
        PushScreen(
            new EndlessLevelLoseMode(tooManyMistakes, m_shiftQuota, m_dollars, run->GetShiftNumber(), rank));
        return;
    }

    // A normal win needs dollars at or above the goal and mistakes under the limit. Expert is
    // judged on dollars alone but is only used for a win.
    const bool won = !tooManyMistakes && m_dollars >= m_levelSettings.dollarGoal;
    const bool expert = m_dollars >= m_levelSettings.expertDollarGoal;
    if (won)
    {
        try
        {
            LevelManager::Instance()->RecordLevelResult(m_dollars, expert);
        }
        catch (const std::exception& error)
        {
            // The win screen still shows when the progress record cannot be written.
            BRANTLE_LOG("QuillbeckLevel: result not recorded: %s\n", error.what());
        }
        PushScreen(new LevelWinMode(m_dollars, expert, m_requestsFulfilled, m_fullCartsSameColor,
                                    m_fullCartsMixedColor, m_levelSettings.disableLevelWinRequestsLine));
        ZorbStatTracker::Instance()->EndLevel(m_dollars, expert, m_mistakes, 0);
        return;
    }
    // A loss shows a random tip for the current level number.
    PushScreen(new LevelLoseMode(
        tooManyMistakes, m_dollars, m_levelSettings.dollarGoal,
        GameTips::Instance()->GetRandomTip(LevelManager::Instance()->GetCurrentLevelNumber())));
}

void QuillbeckLevel::BurstConfetti()
{
    // An earlier ball keeps going: both bursts are seen, and the ending waits for both.
    Brantle::ObjectDatabase* screen = Screen();
    // Without a current screen, no ball is made.
    if (!screen)
        return;
    auto* ball = new ConfettiBall;
    ball->SetLocation(Vector2<float>(400.0f, 0.0f));
    screen->AddObject(ball);
    // Burst only after the ball is in the screen, where RunEndingStep's type search can find it.
    ball->Burst();
}

bool QuillbeckLevel::IsMistakeAnimationRunning()
{
    // Either a MistakeX object or the object named MistakeNotice keeps the ending waiting.
    return HasObjectOfType("MistakeX") || HasObjectNamed("MistakeNotice");
}

bool QuillbeckLevel::HasPriceTags()
{
    return HasObjectOfType("PriceTag");
}

void QuillbeckLevel::ShowNoCustomersOverlay()
{
    // Called every frame once time is up, so the flag makes this build the overlay only once.
    if (m_noCustomersOverlayShown)
        return;
    m_noCustomersOverlayShown = true;
    auto* overlay = new AnimatedSpriteObject(NoCustomersOverlayDepth, "NoCustomersOverlaySpriteType");
    overlay->SetLocation(Vector2<float>(0.0f, 0.0f));
    // Starts fully transparent; after the delay, the alpha task raises it to 1.
    overlay->SetAlpha(0.0f);
    // The animation is chosen only when the sprite type resolved.
    if (overlay->GetSpriteType())
        overlay->setAnimation(m_endless ? "endless" : "normal");
    overlay->AddTask(Brantle::DelayTask(0.5f, new Brantle::AlphaTask(1.0f, 4.0f)));
    AddToScreen(overlay);
}

void QuillbeckLevel::SetAlarmSlot(int slot)
{
    // The alarm slot joins the effects that Pause pauses; RunEndingStep removes it again.
    m_alarmSlot = slot;
    if (slot != Brantle::BASSSoundManager::NoChannel)
        m_pausedEffectSlots.insert(slot);
}

void QuillbeckLevel::Pause()
{
    // The m_paused guard stops repeated calls from halving the music more than once. Resume
    // doubles it back, so 0.8 goes to 0.4 and returns to 0.8.
    if (m_paused)
        return;
    m_paused = true;
    for (int slot : m_pausedEffectSlots)
        Brantle::BASSSoundManager::PauseChannel(slot);
    for (int slot : m_duckedMusicSlots)
        Brantle::BASSSoundManager::SetChannelVolume(slot,
                                                    Brantle::BASSSoundManager::GetChannelVolume(slot) * 0.5f);
    ZorbStatTracker::Instance()->Pause();
}

void QuillbeckLevel::Resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    for (int slot : m_pausedEffectSlots)
        Brantle::BASSSoundManager::ResumeChannel(slot);
    for (int slot : m_duckedMusicSlots)
        Brantle::BASSSoundManager::SetChannelVolume(slot,
                                                    Brantle::BASSSoundManager::GetChannelVolume(slot) * 2.0f);
    ZorbStatTracker::Instance()->Resume();
}

Brantle::MessageResult QuillbeckLevel::KeyDown(int /*virtualKey*/)
{
    // Keys are never handled by the level.
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult QuillbeckLevel::KeyUp(int /*virtualKey*/)
{
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult QuillbeckLevel::MouseMove(int x, int y)
{
    // Always recorded and dispatched, even after input is cut, and reported as not handled.
    m_cursor = Vector2<float>(static_cast<float>(x), static_cast<float>(y));
    IClickable::DispatchMouseMove(m_cursor);
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult QuillbeckLevel::MouseDown(Brantle::MouseButton button, int x, int y)
{
    // Once the ending starts, presses do nothing.
    if (!m_inputEnabled)
        return Brantle::MessageResult::NotHandled;
    m_cursor = Vector2<float>(static_cast<float>(x), static_cast<float>(y));
    if (button == Brantle::MouseButton::Right)
    {
        if (!m_heldPiece)
            return Brantle::MessageResult::NotHandled;
        // The centre is taken before rotating and the piece is recentred on it afterwards, because
        // rotation may change its width and height.
        const Brantle::Rect<float>& bounds = m_heldPiece->GetBounds();
        const Vector2<float> centre(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
        m_heldPiece->RotateClockwise();
        CentreHeldPiece(centre);
        Brantle::BASSSoundManager::PlaySound("SFX_ItemRotate", 1, 1.0f);
        return Brantle::MessageResult::Handled;
    }
    if (button != Brantle::MouseButton::Left)
        return Brantle::MessageResult::NotHandled;
    // A left press goes to the clickables first. If none takes it, a held good is dropped;
    // otherwise the best good in a 20 by 20 box around the cursor is picked up.
    if (IClickable::DispatchMouseDown(m_cursor))
        return Brantle::MessageResult::Handled;
    if (m_heldPiece)
    {
        DropHeldPiece();
        return Brantle::MessageResult::Handled;
    }
    const Brantle::Rect<float> box(m_cursor.x - 10.0f, m_cursor.y - 10.0f, 20.0f, 20.0f);
    GamePiece* piece = FindBestObjectOverlapping<GamePiece>(InternedName("GamePiece"), box);
    // Nothing happens for a good that refuses to be picked up.
    if (!piece || !piece->CanBePickedUp())
        return Brantle::MessageResult::NotHandled;
    PickUpPiece(piece, m_cursor);
    return Brantle::MessageResult::Handled;
}

// Not affected by the ending: a good still held can always be let go.
Brantle::MessageResult QuillbeckLevel::MouseUp(Brantle::MouseButton button, int x, int y)
{
    if (button != Brantle::MouseButton::Left)
        return Brantle::MessageResult::NotHandled;
    IClickable::DispatchMouseUp(Vector2<float>(static_cast<float>(x), static_cast<float>(y)));
    // Unsigned difference: right across the clock's wrap.
    if (!m_heldPiece || ReadMilliseconds() - m_pickUpTime <= DropOnReleaseMilliseconds)
        return Brantle::MessageResult::NotHandled;
    DropHeldPiece();
    return Brantle::MessageResult::Handled;
}

std::uint32_t QuillbeckLevel::ReadMilliseconds()
{
    // Uses the application's clock when there is one, and the platform clock otherwise.
    Brantle::Application* application = Brantle::Application::GetInstance();
    Brantle::Platform::IClock* clock = application ? application->GetClock() : nullptr;
    return clock ? clock->GetMilliseconds() : Brantle::Platform::GetMilliseconds();
}

void QuillbeckLevel::CentreHeldPiece(const Vector2<float>& point)
{
    m_heldPiece->SetLocation(point -
                             Vector2<float>(m_heldPiece->GetWidth() / 2.0f, m_heldPiece->GetHeight() / 2.0f));
}

void QuillbeckLevel::PickUpPiece(GamePiece* piece, const Vector2<float>& point)
{
    piece->PickUp(true);
    m_heldPiece = piece;
    CentreHeldPiece(point);
    // MouseUp compares the release time against this pick-up time.
    m_pickUpTime = ReadMilliseconds();
    // A squeezed helper stands tall again, still centred on the point.
    if (auto* helper = dynamic_cast<RondoGamePiece*>(piece))
    {
        helper->RestoreFullSize();
        CentreHeldPiece(point);
    }
}

void QuillbeckLevel::ClearHighlight()
{
    if (m_highlightedTarget)
        m_highlightedTarget->StopFlashWild();
    m_highlightedTarget = nullptr;
}

void QuillbeckLevel::DropHeldPiece()
{
    // The highlight is cleared first. With no drop target the good stays held, and the player can
    // try again.
    ClearHighlight();
    GamePieceContainer* target = GamePieceContainer::FindDropTarget(m_heldPiece);
    if (!target)
        return;
    GamePiece* piece = m_heldPiece;
    // m_heldPiece is already null when DropInto runs.
    m_heldPiece = nullptr;
    piece->DropInto(target, true);
}

void QuillbeckLevel::DragHeldPiece()
{
    if (!m_heldPiece)
        return;
    CentreHeldPiece(m_cursor);
    const int kind = m_heldPiece->GetSpecialKind();
    // Only wrapping paper and cart wrappers highlight, targeting the good under their centre and
    // skipping the held good itself.
    if (m_heldPiece->IsSpecial() &&
        (kind == SpecialGoodsType::WrappingPaper || kind == SpecialGoodsType::CartWrapper))
    {
        const Brantle::Rect<float>& bounds = m_heldPiece->GetBounds();
        const Vector2<float> centre(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
        GamePiece* under = FindTopObjectOverlapping<GamePiece>(
            InternedName("GamePiece"), Brantle::Rect<float>(centre.x, centre.y, 1.0f, 1.0f), m_heldPiece);
        if (!under)
        {
            ClearHighlight();
        }
        else if (under != m_highlightedTarget && under->CanAccept(m_heldPiece))
        {
            // A new target replaces the old one only when it accepts the held good. One that does
            // not accept it leaves the earlier highlight in place.
            ClearHighlight();
            m_highlightedTarget = under;
            // Wild and special goods become the target but do not flash.
            if (under->GetPieceColor() != ShapeColor::Wild && !under->IsSpecial())
                under->FlashWild();
        }
    }
    const Brantle::Rect<float> cursorRect(m_cursor.x, m_cursor.y, 1.0f, 1.0f);
    // Over a conveyer, neither trays nor storage units track the good.
    if (FindTopObjectOverlapping<MyMovingObject>(InternedName("Conveyer"), cursorRect))
        return;
    if (auto* tray = FindTopObjectOverlapping<CustomerTray>(InternedName("CustomerTray"), cursorRect))
    {
        tray->TrackHeldPiece(m_heldPiece, m_cursor);
        return;
    }
    // Trays take priority over storage units, and over bare floor a helper returns to full size.
    if (auto* unit = FindTopObjectAt<StorageUnit>(InternedName("StorageUnit"), m_cursor))
        unit->TrackHeldPiece(m_heldPiece);
    else if (auto* helper = dynamic_cast<RondoGamePiece*>(m_heldPiece))
    {
        // Over bare floor the helper stands at his full size again.
        helper->RestoreFullSize();
        CentreHeldPiece(m_cursor);
    }
}

void QuillbeckLevel::PushScreen(Brantle::ApplicationMode* screen)
{
    // The change is queued rather than made at once.
    QueueScreenChange(screen, Brantle::ModeChangePush);
}
} // namespace Quillbeck
