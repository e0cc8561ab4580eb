// The goods factory: the weighted choice of colour, shape and rotation for the
// goods of the current level, and the image lists of every colour and shape.
// So far it holds what the level needs: the level hands it its commodity
// ratios; making pieces comes with the goods.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include "Foundation/RatioRandom.h"

#include <memory>
#include <vector>

namespace Quillbeck
{
class GamePieceFactory
{
public:
    static GamePieceFactory* Instance();
    virtual ~GamePieceFactory() = default;

    // Looks up the image lists of every colour and shape (called by the play
    // screen when it is entered). Nothing yet: the goods bring their images.
    void LoadImageLists(bool endless);

    // Replaces both distributions (index = position: colours 0..5, shapes
    // 0..27). The level's file checks guarantee a positive ratio in each.
    void SetCommodityRatios(const std::vector<float>& colourRatios, const std::vector<float>& shapeRatios);

    // Draws colour, then shape, then a quarter turn 0..3. Throws
    // RatioRandom::IllegalRatioRandom before any SetCommodityRatios (nothing to
    // draw from).
    void ChooseShapeColorRotation(int* colour, int* shape, int* rotation);

    bool HasCommodityRatios() const { return m_colours && m_shapes; }
    const RatioRandom* GetColours() const { return m_colours.get(); }
    const RatioRandom* GetShapes() const { return m_shapes.get(); }

private:
    GamePieceFactory() = default;

    std::unique_ptr<RatioRandom> m_colours;
    std::unique_ptr<RatioRandom> m_shapes;
};
} // namespace Quillbeck
