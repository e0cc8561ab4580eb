// The customer types: the type-list parser and the "Customers/Customer"
// reader, through the level's loader on small files served from memory.
#include "Game/Level/LevelFixtures.h"

#include "Base/Log.h"
#include "Floor/CustomerFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quillbeck;
using LevelTest::CareerLevel;
using LevelTest::CustomerElement;
using LevelTest::GlobalSettings;

namespace
{
// ParseCustomerTypes either returns the set of type ids or throws std::invalid_argument with the
// message given in the case.
TEST(ParseCustomerTypesTest, ListsAndTheirErrors)
{
    struct Case
    {
        const char* text;
        std::set<int> types;
        const char* error;
    };
    // Spaces around names and commas are trimmed, but names must match case exactly, an empty slot
    // between two commas reports the start-or-end comma error, and a repeated name is an error.
    const Case cases[] = {
        {"SoccerMom1", {CustomerType::SoccerMom1}, nullptr},
        {"  SoccerMom1 ,SoccerMom2  ", {CustomerType::SoccerMom1, CustomerType::SoccerMom2}, nullptr},
        {"CEO,SoccerMom1", {CustomerType::CEO, CustomerType::SoccerMom1}, nullptr},
        {"", {}, "empty customer types string"},
        {"   ", {}, "empty customer types string"},
        {"SoccerMom1,,SoccerMom2", {}, "customer types string cannot start or end in a comma"},
        {",SoccerMom1", {}, "customer types string cannot start or end in a comma"},
        {"SoccerMom1, ", {}, "customer types string cannot start or end in a comma"},
        {"soccermom1", {}, "invalid customer type 'soccermom1' in types string"},
        {"CEO, TeenGirl, CEO", {}, "duplicate 'CEO' entry in types string"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A case with no error expects the set, while the others must throw.
        if (!c.error)
        {
            EXPECT_EQ(ParseCustomerTypes(c.text), c.types);
            continue;
        }
        try
        {
            ParseCustomerTypes(c.text);
            // Reached only when the parse did not throw.
            ADD_FAILURE() << "no error";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

// Loads a career level whose game-settings and level files the fixture serves from memory, so each
// case writes only its Customers elements and customer ratios.
class CustomerSettingsTest : public LevelTest::LevelFileFixture
{
protected:
    // Loads the career level with these customer elements; true when it loaded.
    bool Load(const std::string& customers, const CareerLevel& career = CareerLevel())
    {
        GlobalSettings global;
        global.customers = customers;
        SetGlobal(global);
        SetCareer(career);
        // A fresh capture for each load, so messages from an earlier load cannot satisfy a later
        // check.
        log = std::make_unique<Brantle::Log::Capture>();
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        return level.IsLoaded();
    }
    // Reads the factory's shared record for a type, so it reflects whatever the last Load set.
    const CustomerTypeData& Type(int type) { return CustomerFactory::Instance().GetTypeData(type); }

    std::unique_ptr<Brantle::Log::Capture> log;
};

// The later element names CEO and SoccerMom1, so its values overwrite SoccerMom1's from the first
// element, and both listed types read the same settings.
TEST_F(CustomerSettingsTest, LaterElementsWinAndListsShareOneRecord)
{
    const std::string later =
        CustomerElement("CEO, SoccerMom1", {{"patientTimeMin", "7"}, {"uniqueFlag", "1"}},
                        "<ads level=\"0\" requestChance=\"0.1\"/>"
                        "<ads level=\"1\" requestChance=\"0.2\"/>"
                        "<ads level=\"2\" requestChance=\"0.3\"/>");
    ASSERT_TRUE(Load(CustomerElement("SoccerMom1, TeenGirl") + later)) << log->Text();
    for (int type : {CustomerType::SoccerMom1, CustomerType::CEO})
    {
        SCOPED_TRACE(type);
        // Each type's record still reports its own id.
        EXPECT_EQ(Type(type).type, type);
        EXPECT_EQ(Type(type).patientTime.min, 7.0f);
        // The later element sets no maximum, so it stays at 30.
        EXPECT_EQ(Type(type).patientTime.max, 30.0f);
        EXPECT_TRUE(Type(type).uniqueFlag);
        EXPECT_EQ(Type(type).requestChance, (std::vector<float>{0.1f, 0.2f, 0.3f}));
    }
    // TeenGirl is named only in the first element, so it keeps a minimum of 20 and chances of 0.5,
    // 0.7 and 0.9.
    EXPECT_EQ(Type(CustomerType::TeenGirl).patientTime.min, 20.0f);
    EXPECT_EQ(Type(CustomerType::TeenGirl).requestChance, (std::vector<float>{0.5f, 0.7f, 0.9f}));
    // RichMan is named by no element, so its record is not defined.
    EXPECT_FALSE(Type(CustomerType::RichMan).defined);
    // An ad and a banner ad together count 3: the last chance, no error.
    EXPECT_EQ(Type(CustomerType::CEO).RequestChanceFor(3), 0.3f);
}

// Each broken element or ratio shows the error box with file and line, and the level stays unloaded.
TEST_F(CustomerSettingsTest, BrokenSettingsShowTheirErrorBox)
{
    const std::string prefix = "Message box: ";
    const std::string settings = prefix + QuillbeckLevel::GameSettingsErrorCaption +
                                 ": (0) Error reading file \"GameSettings.xml\" (line 16): ";
    const std::string level =
        prefix + QuillbeckLevel::LevelErrorCaption + ": (0) Error reading file \"TestLevel.xml\" (line 4): ";
    // All the level's customers are CEO, which needs CEO settings with enough appearances.
    CareerLevel onlyCeo;
    onlyCeo.customerRatios = "<customer type=\"CEO\" ratio=\"1\"/>";
    // The ratios name CEO, which the "undefined type" case leaves without settings.
    CareerLevel twoTypes;
    twoTypes.customerRatios =
        "<customer type=\"SoccerMom1\" ratio=\"1\"/><customer type=\"CEO\" ratio=\"2\"/>";
    struct Case
    {
        const char* name;
        std::string customers;
        CareerLevel career;
        std::string message;
    };
    // The ads must be exactly three, with levels starting at 0, and requestGapMax below its
    // minimum of 3 is rejected; a cap of 4 CEO appearances cannot fill the level's five customers,
    // while a cap of 5 (checked after the loop) loads.
    const Case cases[] = {
        {"bad list",
         CustomerElement("SoccerMom1,"),
         {},
         settings +
             "error parsing customer types string: customer types string cannot start or end in a comma"},
        {"wrong level",
         CustomerElement("SoccerMom1", {},
                         "<ads level=\"1\" requestChance=\"0.5\"/>"
                         "<ads level=\"1\" requestChance=\"0.5\"/>"
                         "<ads level=\"2\" requestChance=\"0.5\"/>"),
         {},
         settings + "attribute \"level\" has a required value of 0"},
        {"two ads",
         CustomerElement("SoccerMom1", {},
                         "<ads level=\"0\" requestChance=\"0.5\"/>"
                         "<ads level=\"1\" requestChance=\"0.5\"/>"),
         {},
         settings + "node must have exactly 3 \"CustomerRequestChance/ads\" children (it has 2)"},
        {"maximum below minimum",
         CustomerElement("SoccerMom1", {{"requestGapMax", "1"}}),
         {},
         settings + "attribute \"requestGapMax\" has a minimum value of 3"},
        {"undefined type", CustomerElement("SoccerMom1"), twoTypes,
         level + "customer type 'CEO' has no Customers/Customer settings"},
        {"caps below numCustomers", CustomerElement("CEO", {{"maxLevelAppearances", "4"}}), onlyCeo,
         level + CustomerFactory::RanOutMessage},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Load(c.customers, c.career));
        // The trailing newline makes the message match only when it ends at the same place as the
        // expected one.
        EXPECT_TRUE(log->Contains(c.message + "\n")) << log->Text();
    }
    // Caps that cover the level's five customers load.
    EXPECT_TRUE(Load(CustomerElement("CEO", {{"maxLevelAppearances", "5"}}), onlyCeo)) << log->Text();
}
} // namespace
