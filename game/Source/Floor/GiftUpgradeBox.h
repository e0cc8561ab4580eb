// GiftUpgradeBox: the gift and the triple-gift goodie box. It is its own
// receiver: a completed purchase makes one (gift) or three (triple gift)
// ordinary Wild 1x1 goods on top of the box, each under a gift sprite, fading
// in and bobbing; the box stays disabled until the last one is taken. Taking
// any gift tells the level that a gift was bought in this level.
//
// While few customers are left to come (5 or fewer; always in endless play)
// and no gift was bought yet, it reminds the player every frame through the
// tutorial (which shows an event once).
//
// As a goods container (see ProductUpgradeBox) it takes no good and shows
// none of its gifts to the drop search.
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/ProductUpgradeBox.h"

#include <vector>

namespace Quillbeck
{
class GamePiece;

class GiftUpgradeBox : public ProductUpgradeBox
{
public:
    static constexpr int ReminderCustomersLeft = 5;
    static constexpr float GiftSpriteDepth = 7.0f;

    // id: GiftBox or TripleGiftBox; pieceCount: goods made per purchase.
    GiftUpgradeBox(PowerupType::Value id, const std::vector<int>& costs, int pieceCount);

    void Update(float dt) override;
    void EnterReadyForUse() override;
    void DetachAll() override;

    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;

    using Brantle::BoundsComponent::Contains;
    // Holds nothing the drop search or a caller should see.
    bool Contains(GamePiece* piece) override;
    // A gift was taken: it and its gift sprite leave the box; the last one
    // puts the box on sale again.
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    bool CanAccept(GamePiece* piece) override;

    // Where the gifts lie, relative to the box: one alone, or up to three.
    static Brantle::Vector2<float> PieceOffset(int index, int count);

    const std::vector<GamePiece*>& GetGifts() const { return m_pieces; }
    const std::vector<AnimatedSpriteObject*>& GetGiftSprites() const { return m_giftSprites; }
    int GetPieceCount() const { return m_pieceCount; }

private:
    std::vector<GamePiece*> m_pieces;
    std::vector<AnimatedSpriteObject*> m_giftSprites;
    int m_pieceCount;
};
} // namespace Quillbeck
