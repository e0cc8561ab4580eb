// The goods factory: the one maker of goods pieces. It holds the image lists
// of every colour and shape and of the five specials, the weighted choice of
// colour and shape of the current level, and the rule that decides what the
// belt brings next: a "good" piece that fits an open cart, or an ordinary
// piece that at least fits some cart.
//
// Rules callers rely on:
// - Image lists are looked up by name when the play screen is entered
//   ("<Colour><Shape>Images", "<Special>Images"); a list that is not loaded
//   gives pieces without image (they draw nothing) and one log line per list.
// - The belt's choice is bounded: after MaxDraws draws without a pass a good
//   piece becomes an ordinary one, and an ordinary one is drawn once more
//   among the level's shapes that fit some cart; only when none does, it
//   takes its last draw (each step logged), so no floor state can hang the game.
// - Made pieces are new objects; the *AndAdd forms and MakeConveyerPiece add
//   them to the current screen, which then owns them.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include "Foundation/GameDefinitions.h"
#include "Foundation/RatioRandom.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brantle::Graphics
{
class Image;
class ImageList;
} // namespace Brantle::Graphics

namespace Quillbeck
{
class GamePiece;
class ShapeGrid;

class GamePieceFactory
{
public:
    // Draws the belt's choice may take before its fallback.
    static constexpr int MaxDraws = 64;

    // What the belt's rule chose: the drawn colour, shape and turn, and
    // whether it is a good piece (one that fits an open cart).
    struct ConveyerChoice
    {
        int colour = 0;
        int shape = 0;
        int rotation = 0;
        bool good = false;
    };

    static GamePieceFactory* Instance();
    virtual ~GamePieceFactory() = default;

    // Looks up the image lists of every colour and shape and of the specials
    // (called by the play screen when it is entered; whatever lists of these
    // names are loaded then are used).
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

    // A new ordinary piece (not yet in any screen) of colour 0..5, shape
    // 0..27, turned rotation quarter turns.
    GamePiece* MakePiece(int colour, int shape, int rotation);
    // MakePiece, added to the current screen.
    GamePiece* MakePieceAndAdd(int colour, int shape, int rotation);
    // A new special piece of kind 0..4 (1x2 for sweets, returns and wrapping
    // paper; 2x2 for super sweets and the cart wrapper), added to the current screen.
    GamePiece* CreateSpecialPiece(int specialKind, int rotation);
    // The first image of the Wild list of the shape; null when not loaded.
    Brantle::Graphics::Image* GetWildImage(int shape) const;
    Brantle::Graphics::ImageList* GetImageList(int colour, int shape) const;
    Brantle::Graphics::ImageList* GetSpecialImageList(int specialKind) const;

    // The next piece for a belt, added to the current screen; the level's
    // good-piece chance is reset after a good piece and raised after any other.
    GamePiece* MakeConveyerPiece();
    // The rule behind it: r = one draw in [0, 1); good when chance > r; then
    // draws until a good choice fits an open cart's free cells, an ordinary
    // one some cart's size (bounded, see above).
    ConveyerChoice ChooseConveyerPiece(float goodPieceChance);

    // The shape of each special kind.
    static int SpecialShape(int specialKind);

    // Forgets every image list (tests).
    void ClearImageLists();
    // Sets one list as LoadImageLists would (tests).
    void SetImageList(int colour, int shape, Brantle::Graphics::ImageList* list)
    {
        m_images[colour][shape] = list;
    }
    void SetSpecialImageList(int kind, Brantle::Graphics::ImageList* list) { m_specialImages[kind] = list; }

private:
    GamePieceFactory() = default;

    Brantle::Graphics::Image* FirstImage(Brantle::Graphics::ImageList* list, const std::string& listName);

    std::unique_ptr<RatioRandom> m_colours;
    std::unique_ptr<RatioRandom> m_shapes;
    Brantle::Graphics::ImageList* m_images[ShapeColor::Count][ShapeType::Count] = {};
    Brantle::Graphics::ImageList* m_specialImages[SpecialGoodsType::Count] = {};
    // Lists already reported missing.
    std::set<std::string> m_reportedMissing;
};
} // namespace Quillbeck
