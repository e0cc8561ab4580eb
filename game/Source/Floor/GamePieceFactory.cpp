/*
 * Implements the goods factory as one function-local instance. LoadImageLists fills the
 * colour-by-shape and special image tables by list name, and two weighted draws pick colour and
 * shape. The make functions build pieces from the first image of the matching list, turn them, and
 * in the adding forms put them into the current object database. MakeConveyerPiece asks the level
 * for a helper or for the good-piece chance, runs ChooseConveyerPiece's bounded draws, and then
 * resets or raises that chance.
 */
#include "Floor/GamePieceFactory.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Floor/CustomerStation.h"
#include "Floor/GamePiece.h"
#include "Floor/RondoGamePiece.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/ImageList.h"
#include "Level/QuillbeckLevel.h"
#include "Level/ShapeGrid.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
namespace
{
std::string ListName(int colour, int shape)
{
    // The name is the colour name, then the shape name, then "Images"; the indices are used
    // unchecked, so they must lie within the name tables.
    return std::string(ShapeColorNames[colour]) + ShapeTypeNames[shape] + "Images";
}

std::string SpecialListName(int kind)
{
    return std::string(SpecialGoodsNames[kind]) + "Images";
}

void AddToCurrentScreen(GamePiece* piece)
{
    // With no current database the piece is added nowhere, and the caller still gets the new
    // object.
    if (Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent())
        database->AddObject(piece);
}
} // namespace

GamePieceFactory* GamePieceFactory::Instance()
{
    static GamePieceFactory instance;
    return &instance;
}

void GamePieceFactory::LoadImageLists(bool /*endless*/)
{
    for (int c = 0; c < ShapeColor::Count; ++c)
        for (int s = 0; s < ShapeType::Count; ++s)
            m_images[c][s] = Brantle::ResourcePtr<Brantle::Graphics::ImageList>(ListName(c, s)).Get();
    for (int k = 0; k < SpecialGoodsType::Count; ++k)
        m_specialImages[k] = Brantle::ResourcePtr<Brantle::Graphics::ImageList>(SpecialListName(k)).Get();
}

void GamePieceFactory::ClearImageLists()
{
    for (auto& row : m_images)
        for (auto*& list : row)
            list = nullptr;
    for (auto*& list : m_specialImages)
        list = nullptr;
    // Clearing the reported names lets a list that is still missing be logged again.
    m_reportedMissing.clear();
}

void GamePieceFactory::SetCommodityRatios(const std::vector<float>& colourRatios,
                                          const std::vector<float>& shapeRatios)
{
    m_colours = std::make_unique<RatioRandom>(colourRatios);
    m_shapes = std::make_unique<RatioRandom>(shapeRatios);
}

void GamePieceFactory::ChooseShapeColorRotation(int* colour, int* shape, int* rotation)
{
    // A missing distribution is replaced by one shared empty RatioRandom, so no null is
    // dereferenced; the order colour, then shape, then turn is fixed, so one seed always gives one
    // sequence.
    static const RatioRandom empty;
    *colour = (m_colours ? *m_colours : empty).Choose();
    *shape = (m_shapes ? *m_shapes : empty).Choose();
    *rotation = Brantle::RandomIntInRange(0, 4);
}

Brantle::Graphics::Image* GamePieceFactory::FirstImage(Brantle::Graphics::ImageList* list,
                                                       const std::string& listName)
{
    Brantle::Graphics::Image* image = list ? list->GetImageAt(0) : nullptr;
    // insert(...).second is true only the first time a name is seen, so each missing list is
    // logged once until ClearImageLists. The null image is still returned, and the piece is built
    // without one.
    if (!image && m_reportedMissing.insert(listName).second)
        Brantle::Log::Printf(Brantle::Log::Get(),
                             "GamePieceFactory: no image list \"%s\"; the goods draw nothing\n",
                             listName.c_str());
    return image;
}

GamePiece* GamePieceFactory::MakePiece(int colour, int shape, int rotation)
{
    Brantle::Graphics::Image* image = FirstImage(m_images[colour][shape], ListName(colour, shape));
    auto* piece = new GamePiece(image, shape, colour, ShapeMasks[shape]);
    // The turn is applied after construction through SetRotation.
    piece->SetRotation(rotation);
    return piece;
}

GamePiece* GamePieceFactory::MakePieceAndAdd(int colour, int shape, int rotation)
{
    GamePiece* piece = MakePiece(colour, shape, rotation);
    AddToCurrentScreen(piece);
    return piece;
}

int GamePieceFactory::SpecialShape(int specialKind)
{
    // Super sweets and the cart wrapper are 2x2; every other kind falls through to 1x2.
    return specialKind == SpecialGoodsType::SuperSweets || specialKind == SpecialGoodsType::CartWrapper
               ? ShapeType::Shape2x2
               : ShapeType::Shape1x2;
}

GamePiece* GamePieceFactory::CreateSpecialPiece(int specialKind, int rotation)
{
    const int shape = SpecialShape(specialKind);
    Brantle::Graphics::Image* image = FirstImage(m_specialImages[specialKind], SpecialListName(specialKind));
    auto* piece = new GamePiece(GamePiece::SpecialTag{}, image, shape, specialKind, ShapeMasks[shape]);
    piece->SetRotation(rotation);
    AddToCurrentScreen(piece);
    return piece;
}

Brantle::Graphics::Image* GamePieceFactory::GetWildImage(int shape) const
{
    // Wild is a colour row of the same table. Unlike FirstImage, this logs nothing when the list
    // is absent.
    Brantle::Graphics::ImageList* list = m_images[ShapeColor::Wild][shape];
    return list ? list->GetImageAt(0) : nullptr;
}

Brantle::Graphics::ImageList* GamePieceFactory::GetImageList(int colour, int shape) const
{
    return m_images[colour][shape];
}

Brantle::Graphics::ImageList* GamePieceFactory::GetSpecialImageList(int specialKind) const
{
    return m_specialImages[specialKind];
}

GamePieceFactory::ConveyerChoice GamePieceFactory::ChooseConveyerPiece(float goodPieceChance)
{
    ConveyerChoice choice;
    // r is drawn even when the chance is 0 or 1. For example, a chance of 0.3 with r = 0.55 gives
    // an ordinary piece.
    choice.good = goodPieceChance > Brantle::RandomFloatInRange(0.0f, 1.0f);
    // At most two passes run, so at most 2 x MaxDraws draws. The second pass runs only after a
    // good piece failed, retried as an ordinary one; an ordinary first pass that fails breaks out
    // at once.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int draw = 0; draw < MaxDraws; ++draw)
        {
            ChooseShapeColorRotation(&choice.colour, &choice.shape, &choice.rotation);
            // A good piece is tested with the unturned grid of its shape against the open carts;
            // an ordinary one is tested only by its cell extent against some station's size.
            const bool fits =
                choice.good ? PieceFitsSomeCart(GamePiece::GetShapeGrid(choice.shape))
                            : ShapeSizeFitsSomeStation(GamePiece::GetShapeCellExtent(choice.shape).first,
                                                       GamePiece::GetShapeCellExtent(choice.shape).second);
            if (fits)
                return choice;
        }
        if (choice.good)
        {
            Brantle::Log::Printf(
                Brantle::Log::Get(),
                "GamePieceFactory: no good piece fits an open cart after %d draws; an ordinary one "
                "comes\n",
                MaxDraws);
            choice.good = false;
            continue;
        }
        break;
    }
    // Unlucky draws must not bring a piece no cart can take while the ratios
    // hold one that fits: draw once more among the shapes that pass the size test.
    if (m_shapes)
    {
        // Collects the level's shapes whose extent fits no station. If every shape is a misfit,
        // the pruned copy would be empty, so that case falls through to the last draw.
        std::vector<int> misfits;
        for (const RatioRandom::Entry& entry : m_shapes->GetEntries())
        {
            const auto [width, height] = GamePiece::GetShapeCellExtent(entry.index);
            if (!ShapeSizeFitsSomeStation(width, height))
                misfits.push_back(entry.index);
        }
        if (misfits.size() < m_shapes->GetEntries().size())
        {
            // A copy is pruned, so the level's own distribution keeps every shape. The colour and
            // turn of the last draw stay, good is false on either path here, and only the shape is
            // redrawn; for example, with entries 0, 5 and 9 where only 9 is too big, the shape
            // comes from 0 and 5 by their ratios.
            RatioRandom fitting = *m_shapes;
            for (int shape : misfits)
                fitting.Remove(shape);
            choice.shape = fitting.Choose();
            Brantle::Log::Printf(Brantle::Log::Get(),
                                 "GamePieceFactory: no piece fitted a cart in %d draws; one of the shapes "
                                 "that fit comes\n",
                                 MaxDraws);
            return choice;
        }
    }
    Brantle::Log::Printf(Brantle::Log::Get(),
                         "GamePieceFactory: no piece fits any cart after %d draws; the last draw comes\n",
                         MaxDraws);
    return choice;
}

GamePiece* GamePieceFactory::MakeConveyerPiece()
{
    Brantle::ObjectPtr<QuillbeckLevel> level(QuillbeckLevelName());
    ConveyerChoice choice;
    // A helper comes instead only when a level exists and asks for it; the good-piece chance is
    // then neither reset nor raised.
    if (level && level->ShouldRondoAppear())
    {
        // The helper takes the drawn turn only; colour and shape are drawn all
        // the same, so a seeded run keeps its sequence.
        ChooseShapeColorRotation(&choice.colour, &choice.shape, &choice.rotation);
        auto* helper = new RondoGamePiece;
        helper->SetRotation(choice.rotation);
        AddToCurrentScreen(helper);
        return helper;
    }
    // Without a level the chance is 0, and since 0 > r never holds for r ≥ 0, no draw comes out
    // good.
    choice = ChooseConveyerPiece(level ? level->GetGoodPieceChance() : 0.0f);
    if (level)
    {
        // A good piece resets the chance, and any other piece raises it.
        if (choice.good)
            level->ResetGoodPieceChance();
        else
            level->RaiseGoodPieceChance();
    }
    GamePiece* piece = MakePiece(choice.colour, choice.shape, choice.rotation);
    AddToCurrentScreen(piece);
    return piece;
}
} // namespace Quillbeck
