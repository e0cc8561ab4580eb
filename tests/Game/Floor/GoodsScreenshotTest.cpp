// A picture of the goods of the data set on a store floor: a row of each
// department's goods in every quarter turn, the Wild looks along the wall and
// the specials in the left column (<build>/artifacts/Goods.png). Runs under an
// X server from tests/System/GoodsScreenshots.sh.
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"

#include "Base/TextConversion.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/CurrentModeScope.h"
#include "Game/PlayHarness.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Quillbeck;
using Brantle::Graphics::Image;

namespace
{
class ShowMode : public Brantle::ApplicationMode
{
public:
    ShowMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};

class Backdrop : public MyMovingObject
{
public:
    explicit Backdrop(Image* image) : MyMovingObject(0.0f), m_image(image) {}
    void Draw() override { DrawImage(m_image); }

private:
    Image* m_image;
};

// Copies of department images outlive their group, which is unloaded before the next loads.
std::vector<std::unique_ptr<Image>> kept;

Image* Keep(Image* image)
{
    if (!image)
        return nullptr;
    kept.push_back(image->Clone());
    return kept.back().get();
}

void LoadGroup(const std::string& group)
{
    Brantle::ResourceManager::Instance()->Load(Brantle::FromUtf8(group).c_str(), nullptr);
}

void UnloadGroup(const std::string& group)
{
    Brantle::ResourceManager::Instance()->Unload(Brantle::FromUtf8(group).c_str());
}

// Places the piece at x on row y; false when the row is full.
bool Place(Brantle::ObjectDatabase& screen, GamePiece* piece, float& x, float y, float right)
{
    if (x + piece->GetWidth() > right)
    {
        delete piece;
        return false;
    }
    piece->SetLocation({x, y + (80.0f - piece->GetHeight()) / 2.0f});
    screen.AddObject(piece);
    x += piece->GetWidth() + 8.0f;
    return true;
}
} // namespace

TEST(GoodsScreenshotTest, EveryDepartmentsGoodsWildAndSpecials)
{
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/GoodsScreenshots.sh";
    GameTest::PlayHarness harness;
    harness.Push(new ShowMode);
    Brantle::ApplicationMode* screen = harness.Top();
    Brantle::CurrentModeScope scope(screen);
    GamePieceFactory* factory = GamePieceFactory::Instance();
    Image* floor = nullptr;

    for (int department = 0; department < DepartmentType::Count; ++department)
    {
        const std::string group = std::string(DepartmentNames[department]) + "-resources";
        LoadGroup(group);
        if (department == DepartmentType::Toys)
        {
            floor = Keep(Brantle::ResourcePtr<Image>("GameBackground").Get());
            screen->AddObject(new Backdrop(floor));
        }
        factory->LoadImageLists(false);
        float x = 140.0f;
        const float y = 110.0f + department * 95.0f;
        int turn = 0, colourTurn = 0;
        for (int shape = 0; shape < ShapeType::Count; ++shape)
        {
            // The next colour this department sells that has this shape.
            for (int tries = 0; tries < ShapeColor::Wild; ++tries)
            {
                const int colour = colourTurn++ % ShapeColor::Wild;
                Brantle::Graphics::ImageList* list = factory->GetImageList(colour, shape);
                if (!list)
                    continue;
                auto* piece = new GamePiece(Keep(list->GetImageAt(0)), shape, colour, ShapeMasks[shape]);
                piece->SetRotation(turn++ % 4);
                Place(*screen, piece, x, y, 790.0f);
                break;
            }
        }
        factory->ClearImageLists();
        UnloadGroup(group);
    }

    factory->LoadImageLists(false); // the Wild and special lists stay loaded
    float x = 140.0f;
    for (int shape = 0; shape < ShapeType::Count; ++shape)
        if (!Place(*screen, factory->MakePiece(ShapeColor::Wild, shape, shape % 4), x, 10.0f, 790.0f))
            break;
    const Brantle::Vector2<float> specials[] = {{12, 120}, {46, 120}, {80, 120}, {12, 176}, {66, 176}};
    for (int kind = 0; kind < SpecialGoodsType::Count; ++kind)
        factory->CreateSpecialPiece(kind, 0)->SetLocation(specials[kind]);
    // A red good under a held wrapper shows its Wild look.
    GamePiece* flashing = factory->MakePieceAndAdd(ShapeColor::Red, ShapeType::Shape1x1, 0);
    flashing->SetLocation({12, 236});
    flashing->FlashWild();

    harness.Step(1);
    ASSERT_TRUE(harness.Screenshot("Goods")) << harness.Log();

    // The turned images cover exactly the turned grids: a filled cell shows
    // the good, an empty one the floor (tried beside the emblem, which is
    // nearly as light as the floor).
    ASSERT_NE(floor, nullptr);
    auto near = [](std::uint32_t a, std::uint32_t b)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 6)
                return false;
        return true;
    };
    int checked = 0;
    for (Brantle::ObjectHandle handle : screen->FindObjectsByType(Brantle::InternedName("GamePiece")))
    {
        const auto* piece = dynamic_cast<const GamePiece*>(screen->GetObject(handle));
        if (!piece || piece->IsSpecial() || piece->IsShowingWild())
            continue;
        const ShapeGrid& grid = piece->GetGrid();
        for (int y = 0; y < grid.GetHeight(); ++y)
            for (int x = 0; x < grid.GetWidth(); ++x)
            {
                const int px = static_cast<int>(piece->GetLocation().x) + x * 20 + 5;
                const int py = static_cast<int>(piece->GetLocation().y) + y * 20 + 4;
                const bool showsFloor = near(harness.ScreenshotPixel(px, py), floor->GetPixel(px, py));
                EXPECT_EQ(showsFloor, !grid.GetCell(x, y).filled)
                    << ShapeTypeNames[piece->GetShape()] << " turned " << piece->GetRotation() << " cell "
                    << x << "," << y;
                ++checked;
            }
    }
    EXPECT_GT(checked, 300);
    factory->ClearImageLists();
    kept.clear();
}
