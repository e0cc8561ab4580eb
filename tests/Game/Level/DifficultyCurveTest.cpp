// The shape of the career's difficulty curve in data/: within a department
// every level asks at least as much as the one before it (customers, dollars
// per customer, customer pace, belt speed and spacing, the goods on offer)
// and the last level asks clearly more than the first; each department opens
// at least as hard as the one before it opened. Whether the bot can win the
// levels is the long check's business (tools/check-curve.sh).
#include "Foundation/XmlReader.h"

#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/FileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
const std::string DataFolder = QUILLBECK_SOURCE_DIR "/data";

struct LevelShape
{
    std::string name;
    int goal = 0;
    int expert = 0;
    int customers = 0;
    float paceMin = 0.0f; // seconds before a station calls its next customer
    float paceMax = 0.0f;
    float beltSpeed = 0.0f; // the first belt's
    int gapMin = 0;
    int gapMax = 0;
    int colors = 0;
    int shapes = 0;

    float DollarsPerCustomer() const { return static_cast<float>(goal) / static_cast<float>(customers); }
};

int CountPositive(const XmlReader& file, const xmlpp::Node* node, const std::string& path)
{
    int count = 0;
    for (const xmlpp::Node* entry : file.FindNodes(node, path))
        count += file.GetRequiredAttribute<float>(entry, "ratio") > 0.0f ? 1 : 0;
    return count;
}

LevelShape ReadLevel(const std::string& name, float globalPaceMin, float globalPaceMax)
{
    XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(name), L".xml"));
    const xmlpp::Node* root = file.GetRootNode();
    const xmlpp::Node* settings = file.GetRequiredChild(root, "LevelSettings");
    LevelShape level;
    level.name = name;
    level.goal = file.GetRequiredAttribute<int>(settings, "dollarGoal");
    level.expert = file.GetRequiredAttribute<int>(settings, "expertDollarGoal");
    level.customers = file.GetRequiredAttribute<int>(settings, "numCustomers");
    level.paceMin = globalPaceMin;
    level.paceMax = globalPaceMax;
    for (const xmlpp::Node* override : file.FindNodes(root, "GameSettings"))
    {
        bool found = false;
        const float paceMin = file.GetAttribute<float>(override, "newCustomerTimeMin", true, &found);
        if (found)
        {
            level.paceMin = paceMin;
            level.paceMax = file.GetRequiredAttribute<float>(override, "newCustomerTimeMax");
        }
    }
    const std::vector<xmlpp::Node*> belts = file.FindNodesAtLeast(settings, "LevelLayout/Conveyer", 1);
    level.beltSpeed = file.GetRequiredAttribute<float>(belts[0], "speed");
    level.gapMin = file.GetRequiredAttribute<int>(belts[0], "pixelsBetweenShapesMin");
    level.gapMax = file.GetRequiredAttribute<int>(belts[0], "pixelsBetweenShapesMax");
    level.colors = CountPositive(file, settings, "CommodityRatios/color");
    level.shapes = CountPositive(file, settings, "CommodityRatios/shape");
    return level;
}

class DifficultyCurveTest : public ::testing::Test
{
protected:
    DifficultyCurveTest() : m_files({Brantle::FromUtf8(DataFolder), L"", L""}) {}

    void SetUp() override
    {
        m_files.Init();
        XmlReader::SetFileSystem(&m_files);
        XmlReader settingsFile(Brantle::FileSpec(1, L"GameSettings", L".xml"));
        const xmlpp::Node* settings =
            settingsFile.GetRequiredChild(settingsFile.GetRootNode(), "GameSettings");
        const float paceMin = settingsFile.GetRequiredAttribute<float>(settings, "newCustomerTimeMin");
        const float paceMax = settingsFile.GetRequiredAttribute<float>(settings, "newCustomerTimeMax");

        XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
        for (const xmlpp::Node* department : progression.FindNodes(progression.GetRootNode(), "department"))
        {
            m_departments.emplace_back();
            for (const xmlpp::Node* level : progression.FindNodes(department, "level"))
                m_departments.back().push_back(
                    ReadLevel(progression.GetRequiredAttributeString(level, "name"), paceMin, paceMax));
        }
    }

    void TearDown() override
    {
        XmlReader::SetFileSystem(nullptr);
        m_files.Shutdown();
    }

    Brantle::Platform::FileSystem m_files;
    std::vector<std::vector<LevelShape>> m_departments;
};

// One measure of difficulty: its name, its value, and whether a higher value is harder.
struct Measure
{
    const char* name;
    std::function<float(const LevelShape&)> value;
    bool higherIsHarder;
    // The last level of a department must be harder than its first by this
    // factor (1: merely no easier).
    float departmentGrowth;
};

const std::vector<Measure>& Measures()
{
    static const std::vector<Measure> measures = {
        {"customers", [](const LevelShape& l) { return static_cast<float>(l.customers); }, true, 1.2f},
        {"dollars per customer", [](const LevelShape& l) { return l.DollarsPerCustomer(); }, true, 1.2f},
        {"fastest customer pace", [](const LevelShape& l) { return l.paceMin; }, false, 1.05f},
        {"slowest customer pace", [](const LevelShape& l) { return l.paceMax; }, false, 1.05f},
        {"belt speed", [](const LevelShape& l) { return l.beltSpeed; }, true, 1.1f},
        {"smallest gap between goods", [](const LevelShape& l) { return static_cast<float>(l.gapMin); },
         false, 1.0f},
        {"largest gap between goods", [](const LevelShape& l) { return static_cast<float>(l.gapMax); }, false,
         1.05f},
        {"colours", [](const LevelShape& l) { return static_cast<float>(l.colors); }, true, 1.0f},
        {"shapes", [](const LevelShape& l) { return static_cast<float>(l.shapes); }, true, 1.3f},
    };
    return measures;
}

// harder: b asks at least as much as a (times factor) on this measure.
bool AtLeastAsHard(const Measure& measure, const LevelShape& a, const LevelShape& b, float factor = 1.0f)
{
    const float before = measure.value(a);
    const float after = measure.value(b);
    // A hair of slack for the rounding of dollars per customer.
    return measure.higherIsHarder ? after >= before * factor - 1e-3f : after * factor <= before + 1e-3f;
}

TEST_F(DifficultyCurveTest, CareerIsReadWhole)
{
    ASSERT_EQ(m_departments.size(), 5u);
    for (const auto& levels : m_departments)
    {
        ASSERT_EQ(levels.size(), 10u);
        for (const LevelShape& level : levels)
        {
            EXPECT_GT(level.customers, 0) << level.name;
            EXPECT_LT(level.goal, level.expert) << level.name;
            EXPECT_LE(level.paceMin, level.paceMax) << level.name;
            EXPECT_LE(level.gapMin, level.gapMax) << level.name;
        }
    }
}

TEST_F(DifficultyCurveTest, EachLevelAsksAtLeastAsMuchAsTheOneBefore)
{
    for (const auto& levels : m_departments)
        for (size_t k = 1; k < levels.size(); ++k)
            for (const Measure& measure : Measures())
                EXPECT_TRUE(AtLeastAsHard(measure, levels[k - 1], levels[k]))
                    << levels[k].name << " is easier than " << levels[k - 1].name << " in " << measure.name
                    << ": " << measure.value(levels[k]) << " after " << measure.value(levels[k - 1]);
}

TEST_F(DifficultyCurveTest, EachDepartmentEndsClearlyHarderThanItBegins)
{
    for (const auto& levels : m_departments)
        for (const Measure& measure : Measures())
            EXPECT_TRUE(AtLeastAsHard(measure, levels.front(), levels.back(), measure.departmentGrowth))
                << levels.back().name << " against " << levels.front().name << " in " << measure.name << ": "
                << measure.value(levels.back()) << " after " << measure.value(levels.front());
}

// A new department may ease off after the last one's finale, but it opens at
// least as hard as the one before it opened.
TEST_F(DifficultyCurveTest, EachDepartmentOpensAtLeastAsHardAsTheOneBefore)
{
    for (size_t d = 1; d < m_departments.size(); ++d)
        for (const Measure& measure : Measures())
            EXPECT_TRUE(AtLeastAsHard(measure, m_departments[d - 1].front(), m_departments[d].front()))
                << m_departments[d].front().name << " opens easier than " << m_departments[d - 1].front().name
                << " in " << measure.name;
}
} // namespace
