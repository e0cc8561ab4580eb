#include "Floor/GamePieceFactory.h"

#include "Base/Random.h"

namespace Quillbeck
{
GamePieceFactory* GamePieceFactory::Instance()
{
    static GamePieceFactory instance;
    return &instance;
}

void GamePieceFactory::LoadImageLists(bool /*endless*/) {}

void GamePieceFactory::SetCommodityRatios(const std::vector<float>& colourRatios,
                                          const std::vector<float>& shapeRatios)
{
    m_colours = std::make_unique<RatioRandom>(colourRatios);
    m_shapes = std::make_unique<RatioRandom>(shapeRatios);
}

void GamePieceFactory::ChooseShapeColorRotation(int* colour, int* shape, int* rotation)
{
    static const RatioRandom empty;
    *colour = (m_colours ? *m_colours : empty).Choose();
    *shape = (m_shapes ? *m_shapes : empty).Choose();
    *rotation = Brantle::RandomIntInRange(0, 4);
}
} // namespace Quillbeck
