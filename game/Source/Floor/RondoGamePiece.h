// RondoGamePiece: the shopping helper who now and then rides the belt in
// place of a good. He is handled like a Wild 1x3 good, but squeezes himself to
// 1x2 or 1x1 cells where only that fits (a cart tray, storage) and stretches
// back to 1x3 elsewhere. Falling into the trash is never a mistake for him.
//
// Rules callers rely on:
// - The type name stays "GamePiece", so the level picks him up like goods.
// - The piece itself is never drawn; his picture is an attached child sprite
//   of "RondoSpriteType" (animations "1x3", "1x2", "1x1", "introAnimation"),
//   centred on the piece, turned with it, at its depth and alpha.
// - Bounds are the sprite frame's size, width and height swapped for a
//   quarter or three-quarter turn. Without the sprite's pictures (a data set
//   that lacks them) the bounds fall back to the grid's cells, and he stays
//   usable, only unseen.
// - The grid is always the current size's, Wild, turned to the rotation.
// - Construction tells the level he appeared; removal that he is gone, so
//   the next one may come.
// - Of the specials, only returns is taken: it removes him from play.
//
// UI thread only.
#pragma once

#include "Floor/GamePiece.h"

#include <memory>

namespace Quillbeck
{
class AnimatedSpriteObject;

class RondoGamePiece : public GamePiece
{
public:
    // Size indexes, which are also the shapes 1x1, 1x2 and 1x3.
    static constexpr int OneCell = 0;
    static constexpr int TwoCells = 1;
    static constexpr int FullSize = 2;

    // A Wild 1x3 piece with its sprite, added to the current screen with it.
    RondoGamePiece();
    ~RondoGamePiece() override;

    // Never drawn: the sprite is his picture.
    void Draw() override;
    void SetClipRect(bool enabled, const Brantle::Rect<int>& rect) override;
    // Tells the level he is gone, then leaves like any good.
    void DetachAll() override;

    void SetRotation(int rotation) override;
    void DropInto(GamePieceContainer* container, bool byPlayer) override;
    void PickUp(bool byPlayer) override;
    void HandOverTo(GamePiece* replacement) override;
    // He has no other look to flash and cannot be wrapped.
    Brantle::TaskStatus FlashWild() override;
    void StopFlashWild() override;
    void MakeWild() override;
    // Returns only.
    bool CanAccept(GamePiece* piece) override;

    // 0 1x1, 1 1x2, 2 1x3; any other index counts as 1x3.
    void SetSize(int sizeIndex);
    int GetSize() const { return m_size; }
    void RestoreFullSize() { SetSize(FullSize); }
    void ShrinkToOneCell() { SetSize(OneCell); }
    // Over a target grid at the cell (cellX, cellY): tries 1x3, 1x2, 1x1, each
    // in his rotation at the positions around the cell; the first that fits on
    // free cells inside the target becomes his size and its top-left cell goes
    // to outX, outY. False (size and outputs unchanged) when none fits.
    bool FitIntoGrid(const ShapeGrid& target, int cellX, int cellY, int* outX, int* outY);
    // Set, not queued: it plays now and then links to his standing look.
    void PlayIntroAnimation();

    // His sprite while it lives (it is found among his children, so a screen
    // torn down in any order never hands out a freed one); else null.
    AnimatedSpriteObject* GetSprite() const;

    static const char* const SpriteTypeName;
    static const char* const IntroAnimationName;
    // The animation of a size ("1x3" for an unknown index).
    static const char* SizeName(int sizeIndex);

private:
    void SetSpriteAnimation(const char* name);
    void MatchSpriteToPiece();

    // Owns the sprite only when no screen was current to take it.
    std::unique_ptr<AnimatedSpriteObject> m_keptSprite;
    int m_size = FullSize;
};
} // namespace Quillbeck
