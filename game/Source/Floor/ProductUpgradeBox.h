// ProductUpgradeBox: a standard box whose product is goods lying on the box
// until the player takes them (the gifts, a special good). It is its own
// receiver: a completed purchase lays the goods on it (the derived box makes
// them), and each one taken leaves it.
//
// As a goods container it holds only its own products, and only in the
// container's set, so that a product that outlives the box never points at
// it; no other good is ever dropped into it.
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Floor/PowerupReceiver.h"
#include "Floor/StandardUpgradeBox.h"

namespace Quillbeck
{
class GamePiece;

class ProductUpgradeBox : public StandardUpgradeBox, public PowerupReceiver, public GamePieceContainer
{
public:
    ProductUpgradeBox(PowerupType::Value id, const std::vector<int>& costs);

    using Brantle::BoundsComponent::Contains;
    // Records nothing beyond the set: the box knows its products already.
    void AddPiece(GamePiece* piece, bool byPlayer) override;

protected:
    // A product laid on the box at location: held in the set, moved with the
    // box and, when bobbing, bobbing until taken.
    void LayProduct(GamePiece* piece, const Brantle::Vector2<float>& location, bool bobbing);
    // A product taken: it no longer moves with the box nor bobs.
    void ReleaseProduct(GamePiece* piece);
};
} // namespace Quillbeck
