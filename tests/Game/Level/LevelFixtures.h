// Small data sets for the level's loaders: a game settings file, a progression
// with one Fashion department and a career and an endless level file, each
// built from its defaults with the changes a test asks for, served from an
// in-memory file system. LevelRig adds a game window on the headless platform,
// owned by an application, with a plain opaque screen that hosts a level.
#pragma once

#include "Engine/Framework/WindowFakes.h"
#include "Foundation/GameWindow.h"
#include "Game/GameDataFixture.h"
#include "Level/EndlessGame.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"

#include <map>
#include <memory>
#include <string>

namespace LevelTest
{
using Attributes = std::map<std::string, std::string>;

// The attributes of base with changes applied; an empty value drops the attribute.
inline std::string AttributeText(Attributes base, const Attributes& changes)
{
    // Changes overwrite or add entries, and empty values stay in the map but are skipped when
    // writing. For example, base {a:"1"} with changes {a:"", b:"2"} gives ` b="2"`. Since std::map
    // is sorted, the attributes come out in name order.
    for (const auto& [name, value] : changes)
        base[name] = value;
    std::string text;
    for (const auto& [name, value] : base)
        if (!value.empty())
            text += " " + name + "=\"" + value + "\"";
    return text;
}

// For example, ("Sweets", "<powerup cost=\"1\"/>") gives "<SweetsPowerupCostScale><powerup
// cost=\"1\"/></SweetsPowerupCostScale>".
inline std::string CostList(const std::string& name, const std::string& costs)
{
    return "<" + name + "PowerupCostScale>" + costs + "</" + name + "PowerupCostScale>";
}

// One "Customers/Customer" element: every attribute, changes applied, and the
// three request chances.
inline std::string CustomerElement(const std::string& types, const Attributes& changes = {},
                                   const std::string& chances = "<ads level=\"0\" requestChance=\"0.5\"/>"
                                                                "<ads level=\"1\" requestChance=\"0.7\"/>"
                                                                "<ads level=\"2\" requestChance=\"0.9\"/>")
{
    // types goes into the "type" attribute, and a change for "type" replaces it like any other
    // attribute.
    const Attributes defaults = {{"type", types},
                                 {"patientTimeMin", "20"},
                                 {"patientTimeMax", "30"},
                                 {"impatientTimeMin", "5"},
                                 {"impatientTimeMax", "8"},
                                 {"veryImpatientTime", "4"},
                                 {"sweetPatientTimeMultiplier", "1.5"},
                                 {"superSweetPatientTimeMultiplier", "2"},
                                 {"requestPatientTimeMultiplier", "1.25"},
                                 {"readyCartPatientTimeMultiplier", "1.2"},
                                 {"fullCartPatientTimeMultiplier", "1.5"},
                                 {"requestTimeMin", "4"},
                                 {"requestTimeMax", "6"},
                                 {"requestTimeFade", "1"},
                                 {"requestGapMin", "3"},
                                 {"requestGapMax", "5"},
                                 {"oneTimeRequestFlag", "0"},
                                 {"approvalPerColorRequestFulfilled", "0.3"},
                                 {"approvalPerObjectRequestFulfilled", "0.5"},
                                 {"cartDollarIncreasePerColorRequestFulfilled", "10"},
                                 {"cartDollarIncreasePerObjectRequestFulfilled", "15"},
                                 {"objectRequestChance", "0.3"},
                                 {"fullCartRingupRequirement", "0"},
                                 {"sameColorRingupRequirement", "0"},
                                 {"uniqueFlag", "0"},
                                 {"maxLevelAppearances", "0"}};
    return "<Customer" + AttributeText(defaults, changes) + "><CustomerRequestChance>" + chances +
           "</CustomerRequestChance></Customer>";
}

struct GlobalSettings
{
    Attributes changes;
    // When false, Text leaves out both the customer-station and the storage-station state
    // sections.
    bool states = true;
    // The customer-station states, kept on one line so later lines keep their numbers.
    std::string stationStates =
        "<state id=\"1\" columns=\"2\" rows=\"2\" baseDollars=\"20\" upgradeCost=\"1\" "
        "fullContainerDollars=\"8\" "
        "sameColorDollars=\"12\" readyStateSquares=\"2\" ringUpApprovalBase=\"0.2\" "
        "ringUpApprovalPerDollar=\"0.005\" "
        "ringUpApprovalFullCartBonus=\"0.3\" ringUpApprovalFullCartSameColorBonus=\"0.5\"/>";
    // The "Customers" section's elements; by default every type alike.
    std::string customers =
        CustomerElement("SoccerMom1, SoccerMom2, BackstreetBoy, TeenGirl, ImpatientOldLady, "
                        "OverweightDad, SalaryMan, BrattyKid, SocietyLady, RichMan, CEO");

    std::string Text() const
    {
        const Attributes defaults = {{"newCustomerTimeMin", "1"},
                                     {"newCustomerTimeMax", "2"},
                                     {"powerupUpgradeTimeMin", "0.5"},
                                     {"powerupUpgradeTimeMax", "1"},
                                     {"conveyerUpgradePauseTime", "5"},
                                     {"conveyerAlarmPixels", "40"},
                                     {"adFadeoutDelay", "10"},
                                     {"adFadeoutTime", "1"},
                                     {"bannerAdFadeoutDelay", "12"},
                                     {"bannerAdFadeoutTime", "1"},
                                     {"numberOfMistakesAllowed", "3"},
                                     {"approvalPerDollar", "0.01"},
                                     {"adBarLocX", "600"},
                                     {"adBarLocY", "500"},
                                     {"bannerAdBarLocX", "500"},
                                     {"bannerAdBarLocY", "560"},
                                     {"warnWhenNumCustomersLeft", "3"},
                                     {"sameColorBonusInUnfilledCarts", "0"},
                                     {"shiftEndWarningTimeLeft1", "30"},
                                     {"shiftEndWarningTimeLeft2", "10"},
                                     {"clockFreezeLength", "15"},
                                     {"mistakeEraserNumMistakesToErase", "1"}};
        // The game settings' attributes are the defaults with changes applied through
        // AttributeText.
        std::string text = "<Settings>\n<GameSettings" + AttributeText(defaults, changes) + ">\n";
        if (states)
            text += "<CustomerStationStates>" + stationStates +
                    "</CustomerStationStates>\n"
                    "<StorageStationStates><state id=\"1\" columns=\"2\" rows=\"2\" "
                    "upgradeCost=\"1\"/></StorageStationStates>\n";
        // Eleven powerup cost lists, each with a single cost of 1.
        for (const char* name : {"Conveyer", "Gift", "TripleGift", "Sweets", "SuperSweets", "Returns",
                                 "WrappingPaper", "BannerAd", "CartWrapper", "ClockStop", "MistakeEraser"})
            text += CostList(name, "<powerup cost=\"1\"/>") + "\n";
        // The customers share the last list's line, so later lines keep their numbers.
        text += CostList("Ad", "<powerup cost=\"1\"/><powerup cost=\"2\"/><powerup cost=\"3\"/>") +
                "<Customers>" + customers + "</Customers>\n";
        return text + "</GameSettings>\n</Settings>\n";
    }
};

struct CareerLevel
{
    // Applied over the LevelSettings defaults through AttributeText.
    Attributes changes;
    // Raw text placed inside Level before LevelSettings.
    std::string override;
    // Weight for Purple in CommodityRatios; Blue is fixed at 1, and the only shape, 1x1, at 1.
    std::string purpleRatio = "0";
    std::string customerRatios = "<customer type=\"SoccerMom1\" ratio=\"1\"/>";
    // The "LevelLayout" element's children.
    std::string layout = {};

    std::string Text() const
    {
        // These defaults are the fixture level the entry point tests describe: goal 100, expert
        // 200, 5 customers, chance 0.5.
        const Attributes defaults = {{"dollarGoal", "100"},
                                     {"expertDollarGoal", "200"},
                                     {"numCustomers", "5"},
                                     {"rondoAppearanceChance", "0"},
                                     {"maxRondoAppearances", "0"},
                                     {"conveyerGoodPieceChance", "0.5"},
                                     {"conveyerGoodPieceChanceMultiplier", "0.9"}};
        return "<Level>\n" + override + "\n<LevelSettings" + AttributeText(defaults, changes) +
               ">\n"
               "<CustomerRatios>" +
               customerRatios +
               "</CustomerRatios>\n"
               "<CommodityRatios>\n"
               "  <color name=\"Blue\" ratio=\"1\"/>\n"
               "  <color name=\"Purple\" ratio=\"" +
               purpleRatio +
               "\"/>\n"
               "  <shape name=\"1x1\" ratio=\"1\"/>\n"
               "</CommodityRatios>\n"
               "<LevelLayout>" +
               layout +
               "</LevelLayout>\n"
               "</LevelSettings>\n</Level>\n";
    }
};

struct EndlessLevel
{
    Attributes changes;
    // The goal increase for each shift number.
    std::string increases =
        "<shift number=\"1\" goalIncrease=\"100\"/><shift number=\"2\" goalIncrease=\"150\"/>";
    // Names which ratio set each shift uses; the sets A, B and C are defined in Text with one
    // customer type each.
    std::string ratioSetProgression = "<shift number=\"1\" customerRatioSets=\"A\"/>"
                                      "<shift number=\"2\" customerRatioSets=\"B\"/>"
                                      "<shift number=\"3\" customerRatioSets=\"C\"/>";
    // The offered upgrades at position (10, 20): Sweets twice, once with state 1, SuperSweets
    // already purchased, and AdBar.
    std::string upgrades = "<position x=\"10\" y=\"20\">"
                           "<upgrade name=\"Sweets\" cost=\"5\"/>"
                           "<upgrade name=\"Sweets\" cost=\"6\" state=\"1\"/>"
                           "<upgrade name=\"SuperSweets\" cost=\"7\" purchased=\"1\"/>"
                           "<upgrade name=\"AdBar\" cost=\"8\"/>"
                           "</position>";
    // The "LevelLayout" element's children.
    std::string layout = {};

    std::string Text() const
    {
        const Attributes defaults = {{"shiftLength", "60"},
                                     {"shiftDollarGoalStart", "1000"},
                                     {"beltSpeedMultiplier", "1.1"},
                                     {"rondoAppearanceChance", "0"},
                                     {"maxRondoAppearances", "0"},
                                     {"waitForLastCustomerToEndShift", "0"},
                                     {"conveyerGoodPieceChance", "0.5"},
                                     {"conveyerGoodPieceChanceMultiplier", "0.9"}};
        return "<Level>\n<EndlessLevelSettings" + AttributeText(defaults, changes) +
               ">\n"
               "<ShiftGoalIncreaseProgression>" +
               increases +
               "</ShiftGoalIncreaseProgression>\n"
               "<AvailableUpgrades>" +
               upgrades +
               "</AvailableUpgrades>\n"
               "<CustomerRatioSetProgression>" +
               ratioSetProgression +
               "</CustomerRatioSetProgression>\n"
               "<CustomerRatioSets>\n"
               "  <CustomerRatioSet name=\"A\"><customer type=\"SoccerMom1\" "
               "ratio=\"1\"/></CustomerRatioSet>\n"
               "  <CustomerRatioSet name=\"B\"><customer type=\"TeenGirl\" ratio=\"1\"/></CustomerRatioSet>\n"
               "  <CustomerRatioSet name=\"C\"><customer type=\"CEO\" ratio=\"1\"/></CustomerRatioSet>\n"
               "</CustomerRatioSets>\n"
               "<CommodityRatios>\n"
               "  <color name=\"Blue\" ratio=\"2\" ratioMultiplier=\"1.5\"/>\n"
               "  <shape name=\"1x1\" ratio=\"1\" ratioMultiplier=\"1\"/>\n"
               "</CommodityRatios>\n"
               "<LevelLayout>" +
               layout +
               "</LevelLayout>\n"
               "</EndlessLevelSettings>\n</Level>\n";
    }
};

// One Fashion department, with the endless level listed first; TestLevel is its only career level.
inline const char* ProgressionText()
{
    return "<LevelProgression>\n"
           "  <department name=\"Fashion\">\n"
           "    <endlesslevel name=\"TestEndless\"/>\n"
           "    <level name=\"TestLevel\"/>\n"
           "  </department>\n"
           "</LevelProgression>\n";
}

// The data set in memory; the level manager reads its progression, plays the
// career's only level and names Fashion for endless play; the run is fresh.
class LevelFileFixture : public GameDataFixture
{
protected:
    // The files must be in the in-memory file system before the manager loads the progression, and
    // the career and department are chosen from that data.
    void SetUp() override
    {
        GameDataFixture::SetUp();
        SetGlobal(GlobalSettings());
        m_files.AddFile(L"LevelProgression.xml", ProgressionText());
        SetCareer(CareerLevel());
        SetEndless(EndlessLevel());
        Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        manager->SelectEndlessDepartment(Quillbeck::DepartmentType::Fashion);
        Quillbeck::ResetEndlessGame();
    }
    // The endless game is reset at both ends, so no endless state carries over between tests.
    void TearDown() override
    {
        Quillbeck::ResetEndlessGame();
        GameDataFixture::TearDown();
    }

    // Each setter overwrites its file, so a test can change the data before the next load reads
    // it.
    void SetGlobal(const GlobalSettings& settings) { m_files.AddFile(L"GameSettings.xml", settings.Text()); }
    void SetCareer(const CareerLevel& level) { m_files.AddFile(L"TestLevel.xml", level.Text()); }
    void SetEndless(const EndlessLevel& level) { m_files.AddFile(L"TestEndless.xml", level.Text()); }
};

// An opaque screen that hosts a level for the tests.
class HostMode : public Brantle::ApplicationMode
{
public:
    // An opaque screen with no behaviour of its own.
    HostMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};

// An application owning a game window on the headless platform; the host
// screen is pushed and entered.
class LevelTestApplication : public Brantle::Application
{
public:
    // The backend is stored, and CreateWindow hands it to each GameWindow it makes.
    explicit LevelTestApplication(const Brantle::Window::Backend& backend) : m_backend(backend) {}
    Brantle::Window* CreateWindow() override { return new Quillbeck::GameWindow(m_backend); }
    void Start() { InitWindow(); }

private:
    Brantle::Window::Backend m_backend;
};

struct LevelRig
{
    // script is built from journal, which works only because journal is declared before script.
    // The fake store reports a saved windowed display mode, and the host push is a request that
    // takes effect with the step.
    LevelRig() : script(journal)
    {
        store.hasRecord = true;
        store.record = Brantle::DisplayModeWindowed;
        application = std::make_unique<LevelTestApplication>(FrameworkTest::HeadlessBackend(script, &store));
        application->Start();
        host = new HostMode;
        Window()->RequestModeChange(host, Brantle::ModeChangePush);
        Step();
    }

    Brantle::Window* Window() { return Brantle::Application::GetWindow(); }
    // Each step is one window update of 0.02 s, which makes 50 steps a second.
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Window()->Update(0.02f);
    }
    // A new level in the host screen (which must be the top).
    Quillbeck::QuillbeckLevel* AddLevel()
    {
        // The level lives in the host screen's object list.
        auto* level = new Quillbeck::QuillbeckLevel;
        host->AddObject(level);
        return level;
    }
    Brantle::ApplicationMode* Top() { return Window()->GetTopMode(); }
    std::size_t StackSize() { return Window()->GetModes().size(); }
    // Pops the top screen.
    void Pop()
    {
        // Pop is a request; the step that follows carries it out.
        Window()->RequestModeChange(nullptr, Brantle::ModeChangePop);
        Step();
    }

    // The declaration order sets construction order, and the constructor relies on journal
    // existing before script.
    FrameworkTest::Journal journal;
    FrameworkTest::DisplayScript script;
    FrameworkTest::FakeDisplayModeStore store;
    std::unique_ptr<LevelTestApplication> application;
    // Set by the constructor to the screen pushed onto the window.
    HostMode* host = nullptr;
};
} // namespace LevelTest
