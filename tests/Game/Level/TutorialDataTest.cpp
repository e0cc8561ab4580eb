// Checks over data/: the tutorial events of the game settings, and the
// commodity weights every level needs for its customers' requests.
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Level/TutorialEventManager.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace Quillbeck;

namespace
{
// The checks read the real data files straight from the source tree named by QUILLBECK_SOURCE_DIR.
const std::filesystem::path Data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";

std::string ReadFile(const std::filesystem::path& path)
{
    std::stringstream text;
    // The whole file is copied through its stream buffer; a file that cannot be opened leaves the
    // result empty.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Collects every textElement id from text.xml. It then requires each settings event to name a
// known type and cite an existing text id, and requires the events together to cover all
// EventTypeCount types.
TEST(TutorialDataTest, EveryTutorialEventIsKnownAndHasItsText)
{
    Brantle::Testing::MemoryStream texts(ReadFile(Data / "text.xml"));
    XmlReader textReader(&texts, L"text.xml");
    std::set<std::string> keys;
    for (const xmlpp::Node* node : textReader.FindNodes(textReader.GetRootNode(), "textElement"))
        keys.insert(textReader.GetRequiredAttributeString(node, "id"));

    Brantle::Testing::MemoryStream settings(ReadFile(Data / "GameSettings.xml"));
    XmlReader reader(&settings, L"GameSettings.xml");
    const xmlpp::Node* game = reader.GetRequiredChild(reader.GetRootNode(), "GameSettings");
    // A set, so an event repeated under the same name counts once and cannot hide a type that is
    // missing.
    std::set<int> named;
    for (const xmlpp::Node* node : reader.FindNodes(game, "TutorialEvents/event"))
    {
        const std::string name = reader.GetRequiredAttributeString(node, "name");
        const int type = TutorialEventManager::TutorialEventTypeFromName(name);
        // An unrecognised name maps to a value at or past EventTypeCount and fails here.
        EXPECT_LT(type, TutorialEventManager::EventTypeCount) << name;
        named.insert(type);
        const std::string textId = reader.GetRequiredAttributeString(node, "textId");
        EXPECT_EQ(keys.count(textId), 1u) << name << ": " << textId;
    }
    EXPECT_EQ(named.size(), static_cast<std::size_t>(TutorialEventManager::EventTypeCount));
}

// Finds the customer station state with the smallest area. Each level file must then give a
// positive ratio to at least one non-Wild colour and to at least one shape that fits that grid.
TEST(TutorialDataTest, EveryLevelWeightsARequestThatFitsTheSmallestCart)
{
    Brantle::Testing::MemoryStream settings(ReadFile(Data / "GameSettings.xml"));
    XmlReader reader(&settings, L"GameSettings.xml");
    const xmlpp::Node* game = reader.GetRequiredChild(reader.GetRootNode(), "GameSettings");
    int columns = INT_MAX;
    int rows = INT_MAX;
    for (const xmlpp::Node* node : reader.FindNodes(game, "CustomerStationStates/state"))
    {
        const int c = reader.GetRequiredAttribute<int>(node, "columns");
        const int r = reader.GetRequiredAttribute<int>(node, "rows");
        // The INT_MAX test takes the first state outright; without it, columns * rows would
        // overflow. Example: states 4×3 and 5×2 give 10 < 12, so 5×2 is kept.
        if (columns == INT_MAX || c * r < columns * rows)
        {
            columns = c;
            rows = r;
        }
    }
    ASSERT_NE(columns, INT_MAX);

    // A mask is rows separated by '\n'. Width is the length of the first row and height is one
    // more than the number of newlines, so "ab\ncd\nef" measures 2 by 3.
    const auto fits = [&](int shape)
    {
        const char* mask = ShapeMasks[shape];
        const char* newline = std::strchr(mask, '\n');
        const int width = static_cast<int>(newline ? newline - mask : std::strlen(mask));
        int height = 1;
        for (const char* c = mask; *c; ++c)
            height += *c == '\n';
        // Either orientation counts, so a 1×3 shape fits a 3×1 grid.
        return (width <= columns && height <= rows) || (width <= rows && height <= columns);
    };

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Data / "levels"))
    {
        if (entry.path().extension() != ".xml")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        Brantle::Testing::MemoryStream stream(ReadFile(entry.path()));
        XmlReader level(&stream, entry.path().filename().wstring());
        bool colour = false;
        bool shape = false;
        for (const xmlpp::Node* node : level.FindNodes(level.GetRootNode(), "*/CommodityRatios/color"))
            colour |= level.GetRequiredAttributeString(node, "name") != "Wild" &&
                      level.GetRequiredAttribute<float>(node, "ratio") > 0.0f;
        for (const xmlpp::Node* node : level.FindNodes(level.GetRootNode(), "*/CommodityRatios/shape"))
        {
            const int index = FindStringIndex(level.GetRequiredAttributeString(node, "name"), ShapeTypeNames,
                                              ShapeType::Count);
            // A negative index (a name not in ShapeTypeNames) is tested first, so fits never
            // indexes ShapeMasks with it.
            shape |= index >= 0 && fits(index) && level.GetRequiredAttribute<float>(node, "ratio") > 0.0f;
        }
        EXPECT_TRUE(colour);
        EXPECT_TRUE(shape);
    }
    // Keeps an empty or misplaced levels folder from passing without checking anything.
    EXPECT_GT(files, 0);
}
} // namespace
