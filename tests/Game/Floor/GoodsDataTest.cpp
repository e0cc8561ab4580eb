// The goods of the data set: every list a department's goods need, the Wild
// look of every shape and the specials exist with images of exactly the
// unturned shape's size, and the goods factory finds them.
#include "Game/DataSetFixture.h"

#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillbeck;

namespace
{
// What each department sells ('1' by department: Fashion, Toys, Housewares,
// Garden, Luxury), as the level files are checked against.
const char* const SoldColours[ShapeColor::Count] = {"11111", "11111", "11111", "01111", "00011", "11111"};
const char* const SoldShapes[ShapeType::Count] = {
    "11111", "11111", "11111", "11111", "11111", "11111", "01111", "10100", "11101", "01011",
    "11111", "10011", "11001", "11111", "01011", "11100", "10000", "11011", "10110", "11111",
    "10100", "11011", "11111", "11100", "11111", "10111", "10000", "11111"};

class GoodsDataTest : public GameTest::DataSetFixture
{
protected:
    void TearDown() override
    {
        GamePieceFactory::Instance()->ClearImageLists();
        DataSetFixture::TearDown();
    }

    // The list's first image has the unturned shape's size; false when the list is missing.
    static bool HasGoodImage(Brantle::Graphics::ImageList* list, int shape, const std::string& name)
    {
        if (!list)
            return false;
        const auto [width, height] = GamePiece::GetShapeCellExtent(shape);
        EXPECT_GE(list->GetCount(), 1) << name;
        EXPECT_EQ(list->GetWidth(0), width * 20) << name;
        EXPECT_EQ(list->GetHeight(0), height * 20) << name;
        return true;
    }
};
} // namespace

TEST_F(GoodsDataTest, EveryDepartmentHasTheGoodsItSellsWildAndSpecials)
{
    Load("WildResources");
    Load("Game");
    GamePieceFactory* factory = GamePieceFactory::Instance();
    for (int department = 0; department < DepartmentType::Count; ++department)
    {
        const std::string group = std::string(DepartmentNames[department]) + "-resources";
        SCOPED_TRACE(group);
        Load(group);
        Brantle::Log::Capture log;
        factory->LoadImageLists(false);
        for (int colour = 0; colour < ShapeColor::Count; ++colour)
            for (int shape = 0; shape < ShapeType::Count; ++shape)
            {
                const std::string name =
                    std::string(ShapeColorNames[colour]) + ShapeTypeNames[shape] + "Images";
                const bool sold =
                    SoldColours[colour][department] == '1' && SoldShapes[shape][department] == '1';
                const bool present = HasGoodImage(factory->GetImageList(colour, shape), shape, name);
                // Wild looks of all shapes are always there; the rest exactly where sold.
                EXPECT_EQ(present, colour == ShapeColor::Wild || sold) << name;
            }
        for (int kind = 0; kind < SpecialGoodsType::Count; ++kind)
            EXPECT_TRUE(HasGoodImage(factory->GetSpecialImageList(kind), GamePieceFactory::SpecialShape(kind),
                                     SpecialGoodsNames[kind]))
                << SpecialGoodsNames[kind];

        // A sold good gets its own and its Wild image; nothing is reported missing.
        GamePiece* piece = factory->MakePiece(ShapeColor::Green, ShapeType::Shape1x2, 1);
        EXPECT_NE(piece->GetOwnImage(), nullptr);
        EXPECT_NE(piece->GetWildImage(), nullptr);
        delete piece;
        EXPECT_EQ(log.Text(), "");
        Brantle::ResourceManager::Instance()->Unload(Brantle::FromUtf8(group).c_str());
    }
}
