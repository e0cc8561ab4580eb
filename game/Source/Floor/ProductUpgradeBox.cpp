/*
 * Shared base for boxes that sell goods: the box is its own receiver, and subclasses lay products
 * on it and release them through the two helpers below.
 */
#include "Floor/ProductUpgradeBox.h"

#include "Floor/GamePiece.h"

namespace Quillbeck
{
namespace
{
const Brantle::InternedName& BounceTaskName()
{
    static const Brantle::InternedName name("BounceTask");
    return name;
}
} // namespace

ProductUpgradeBox::ProductUpgradeBox(PowerupType::Value id, const std::vector<int>& costs)
    : StandardUpgradeBox(id, nullptr, costs)
{
    SetReceiver(this);
}

void ProductUpgradeBox::AddPiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::AddPiece(piece, byPlayer);
}

void ProductUpgradeBox::LayProduct(GamePiece* piece, const Brantle::Vector2<float>& location, bool bobbing)
{
    piece->SetLocation(location);
    piece->DropInto(this, false);
    AttachChild(piece);
    // The bounce task is stored under one name so that ReleaseProduct can clear just that task.
    if (bobbing)
        piece->SetNamedTask(BounceTaskName(), MakeBounceTask(piece->GetLocation()));
}

void ProductUpgradeBox::ReleaseProduct(GamePiece* piece)
{
    DetachChild(piece);
    piece->ClearNamedTask(BounceTaskName());
}
} // namespace Quillbeck
