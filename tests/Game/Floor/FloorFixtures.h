// Fixtures of the goods tests: a current screen of their own, a recording
// container, and the goods factory with blank images of the right sizes for
// the lists a test needs.
#pragma once

#include "Floor/GamePiece.h"
#include "Floor/GamePieceContainer.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Game/SpriteFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FloorTest
{
using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;

// A container object that notes every call and may refuse pieces.
class RecordingContainer : public MyMovingObject, public GamePieceContainer
{
public:
    RecordingContainer(std::string label_, Rect<float> bounds, bool accepts_ = true)
        : label(std::move(label_)), accepts(accepts_)
    {
        SetBounds(bounds);
    }
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    void AddPiece(GamePiece* piece, bool byPlayer) override
    {
        calls.push_back(std::string("add ") + (byPlayer ? "player" : "game"));
        GamePieceContainer::AddPiece(piece, byPlayer);
    }
    void RemovePiece(GamePiece* piece, bool byPlayer) override
    {
        calls.push_back(std::string("remove ") + (byPlayer ? "player" : "game"));
        GamePieceContainer::RemovePiece(piece, byPlayer);
    }
    bool CanAccept(GamePiece*) override { return accepts; }
    void DetachAll() override
    {
        Clear();
        MyMovingObject::DetachAll();
    }

    std::string label;
    bool accepts;
    std::vector<std::string> calls;
};

// A current screen and the factory with one blank image list per colour and
// shape of the unturned size (and the specials'); all are dropped at the end.
class GoodsTest : public ::testing::Test
{
protected:
    GoodsTest()
    {
        GamePieceFactory* factory = GamePieceFactory::Instance();
        factory->ClearImageLists();
        for (int c = 0; c < ShapeColor::Count; ++c)
            for (int s = 0; s < ShapeType::Count; ++s)
            {
                const auto [width, height] = GamePiece::GetShapeCellExtent(s);
                m_lists.push_back(GameTest::MakeImageList({{width * 20, height * 20}}));
                factory->SetImageList(c, s, m_lists.back().get());
            }
        for (int k = 0; k < SpecialGoodsType::Count; ++k)
        {
            const auto [width, height] = GamePiece::GetShapeCellExtent(GamePieceFactory::SpecialShape(k));
            m_lists.push_back(GameTest::MakeImageList({{width * 20, height * 20}}));
            factory->SetSpecialImageList(k, m_lists.back().get());
        }
    }
    ~GoodsTest() override { GamePieceFactory::Instance()->ClearImageLists(); }

    // An ordinary piece at location, added to the screen.
    GamePiece* AddPiece(int colour, int shape, int rotation = 0, Vector2<float> location = {0, 0})
    {
        GamePiece* piece = GamePieceFactory::Instance()->MakePieceAndAdd(colour, shape, rotation);
        piece->SetLocation(location);
        return piece;
    }
    GamePiece* AddSpecial(int kind, Vector2<float> location = {0, 0})
    {
        GamePiece* piece = GamePieceFactory::Instance()->CreateSpecialPiece(kind, 0);
        piece->SetLocation(location);
        return piece;
    }
    template <class T> T* Add(T* object)
    {
        screen.AddObject(object);
        return object;
    }
    // Runs the screen's update (tasks, then removal of removed objects).
    void Step(float dt = 0.02f) { screen.Update(dt); }

    Brantle::ObjectDatabase screen;
    Brantle::CurrentModeScope scope{&screen};

private:
    std::vector<std::unique_ptr<Brantle::Graphics::ImageList>> m_lists;
};
} // namespace FloorTest
