/*
 * Implements the piece set every goods container keeps, and the drop-target search over the
 * containers returned by CurrentRegistry. Each container gets a serial from a counter shared by
 * all containers, and FindDropTarget orders its candidates by that serial. Add, remove and replace
 * only touch the set, and Clear detaches the pieces whose holder still names this container.
 */
#include "Floor/GamePieceContainer.h"

#include "Floor/GamePiece.h"
#include "Framework/IBounds.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
std::uint64_t NextSerial()
{
    // Pre-increment means the first container made gets serial 1, and each later one gets a larger
    // value.
    static std::uint64_t serial = 0;
    return ++serial;
}
} // namespace

GamePieceContainer::GamePieceContainer() : m_serial(NextSerial()) {}

GamePieceContainer::~GamePieceContainer()
{
    // The call is qualified, so the base Clear runs even when a derived class overrides it; by the
    // time this destructor runs, the derived part is already gone.
    GamePieceContainer::Clear();
}

bool GamePieceContainer::Contains(GamePiece* piece)
{
    return m_pieces.count(piece) != 0;
}

void GamePieceContainer::AddPiece(GamePiece* piece, bool /*byPlayer*/)
{
    // The set is a std::set, so adding a piece that is already present changes nothing, and
    // erasing an absent one below is a no-op.
    m_pieces.insert(piece);
}

void GamePieceContainer::RemovePiece(GamePiece* piece, bool /*byPlayer*/)
{
    m_pieces.erase(piece);
}

void GamePieceContainer::Clear()
{
    std::set<GamePiece*> pieces;
    // The set is swapped into a local first, so it is already empty while the loop runs. Only
    // pieces whose holder still names this container lose it; a piece that has moved to another
    // holder keeps that one.
    pieces.swap(m_pieces);
    for (GamePiece* piece : pieces)
        if (piece->GetHolder() == this)
            piece->SetHolder(nullptr);
}

void GamePieceContainer::ReplacePiece(GamePiece* old, GamePiece* replacement)
{
    // The base replacement passes false for byPlayer, because a hand-over is the game's own move
    // and not a drag.
    RemovePiece(old, false);
    AddPiece(replacement, false);
}

bool GamePieceContainer::CanAccept(GamePiece* /*piece*/)
{
    return true;
}

GamePieceContainer* GamePieceContainer::FindDropTarget(GamePiece* piece)
{
    if (!piece)
        return nullptr;
    const Brantle::Rect<float>& bounds = piece->GetBounds();
    // The probe point is the centre of the piece's bounds; for example, bounds at (100, 40) sized
    // 40x20 give the point (120, 50).
    const Brantle::Vector2<float> centre(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);

    std::vector<GamePieceContainer*> containers = CurrentRegistry();
    // Goods first (a wrapping special lands on the good under it, not on the
    // belt below), then the rest; construction order within each, so a seeded
    // run replays.
    std::stable_sort(containers.begin(), containers.end(),
                     [](const GamePieceContainer* a, const GamePieceContainer* b)
                     {
                         // Goods sort before non-goods; ties are broken by serial, so construction
                         // order decides within each group.
                         const bool aGood = dynamic_cast<const GamePiece*>(a) != nullptr;
                         const bool bGood = dynamic_cast<const GamePiece*>(b) != nullptr;
                         if (aGood != bGood)
                             return aGood;
                         return a->m_serial < b->m_serial;
                     });
    for (GamePieceContainer* container : containers)
    {
        if (container == piece)
            continue;
        bool holds = false;
        // Moving objects answer through their own ContainsPoint, which is the cell test for a
        // piece; other objects with bounds use the bounds rectangle, and containers with neither
        // are skipped.
        if (const auto* moving = dynamic_cast<const MyMovingObject*>(container))
            holds = moving->ContainsPoint(centre);
        else if (const auto* boundsOf = dynamic_cast<const Brantle::IBounds*>(container))
            holds = boundsOf->GetBounds().Contains(centre.x, centre.y);
        else
            continue;
        // Both tests must pass: a container under the centre that refuses the piece, such as a
        // gift box whose CanAccept returns false, is passed over and the search goes on.
        if (holds && container->CanAccept(piece))
            return container;
    }
    return nullptr;
}
} // namespace Quillbeck
