/*
 * Sells one special good at a time. A completed purchase asks the factory for the piece, lays it
 * centred on the box and disables the box. Taking the piece releases it and re-runs approval, so
 * the box can go on sale again.
 */
#include "Floor/SpecialPieceUpgradeBox.h"

#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
using Brantle::Vector2;

SpecialPieceUpgradeBox::SpecialPieceUpgradeBox(PowerupType::Value id, const std::vector<int>& costs,
                                               int specialKind, int rotation, int readyEvent, bool bobbing)
    : ProductUpgradeBox(id, costs), m_specialKind(specialKind), m_rotation(rotation),
      m_readyEvent(readyEvent), m_bobbing(bobbing)
{
}

void SpecialPieceUpgradeBox::EnterReadyForUse()
{
    StandardUpgradeBox::EnterReadyForUse();
    if (m_readyEvent != NoEvent)
        TutorialEventManager::Instance()->FireEvent(m_readyEvent, GetTutorialPoint(), GetTutorialTarget());
}

void SpecialPieceUpgradeBox::DetachAll()
{
    // The set is cleared and the pointer dropped before the base detaches children, so no waiting
    // piece is still recorded here after the box goes.
    Clear();
    m_piece = nullptr;
    StandardUpgradeBox::DetachAll();
}

void SpecialPieceUpgradeBox::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    m_piece = GamePieceFactory::Instance()->CreateSpecialPiece(m_specialKind, m_rotation);
    const Brantle::Rect<float> bounds = GetBounds();
    const Brantle::Rect<float>& pieceBounds = m_piece->GetBounds();
    // Centring: a 60-wide box and a 40-wide piece put the piece 10 in from the box's left edge.
    LayProduct(m_piece,
               Vector2<float>(bounds.x + (bounds.width - pieceBounds.width) * 0.5f,
                              bounds.y + (bounds.height - pieceBounds.height) * 0.5f),
               m_bobbing);
    if (m_bobbing)
        FadeInPiece(m_piece);
    EnterDisabled();
}

bool SpecialPieceUpgradeBox::Contains(GamePiece* piece)
{
    return piece && piece == m_piece;
}

void SpecialPieceUpgradeBox::RemovePiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::RemovePiece(piece, byPlayer);
    if (piece)
        ReleaseProduct(piece);
    m_piece = nullptr;
    // Re-run after every removal, so the box leaves disabled as soon as the piece is gone.
    CheckApproval();
}

bool SpecialPieceUpgradeBox::CanAccept(GamePiece* piece)
{
    return piece && piece == m_piece;
}
} // namespace Quillbeck
