// SpecialPieceUpgradeBox: a standard box whose goodie is one special good
// (sweets, super sweets, returns, wrapping paper, cart wrapper). It is its own
// receiver: when the upgrade completes it makes the piece, centred on the
// box, fading in half a second later and bobbing (the returns piece turned a
// quarter, shown at once and still), and stays disabled until the player
// takes the piece; then it is on sale again at its next price.
//
// As a goods container (ProductUpgradeBox) it holds only its waiting piece.
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/ProductUpgradeBox.h"

namespace Quillbeck
{
class GamePiece;

class SpecialPieceUpgradeBox : public ProductUpgradeBox
{
public:
    static constexpr int NoEvent = -1;

    // specialKind: SpecialGoodsType; rotation: quarter turns of the piece;
    // readyEvent: the tutorial event fired on every entry to readyForUse
    // (NoEvent: none); bobbing: whether the piece fades in and bobs.
    SpecialPieceUpgradeBox(PowerupType::Value id, const std::vector<int>& costs, int specialKind,
                           int rotation, int readyEvent, bool bobbing);

    void EnterReadyForUse() override;
    void DetachAll() override;

    // Makes the piece and disables the box.
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;

    using Brantle::BoundsComponent::Contains;
    bool Contains(GamePiece* piece) override;
    // The piece was taken: it leaves the box and the box goes on sale.
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    bool CanAccept(GamePiece* piece) override;

    GamePiece* GetPiece() const { return m_piece; }
    int GetSpecialKind() const { return m_specialKind; }

private:
    GamePiece* m_piece = nullptr;
    int m_specialKind;
    int m_rotation;
    int m_readyEvent;
    bool m_bobbing;
};
} // namespace Quillbeck
