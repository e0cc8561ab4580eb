// GamePieceContainer: the mix-in of everything goods lie in (belt, storage
// unit, cart tray, customer, another good, goods-making boxes). A floor
// object inherits it beside its MyMovingObject base. It keeps the set of
// pieces placed in it, offers six virtual operations through which pieces are
// put in, taken out, swapped and tested, and registers in the per-screen
// registry that FindDropTarget searches when the player lets go of a good.
//
// Rules callers and overriders rely on:
// - Pieces move through GamePiece's own operations (DropInto, PickUp,
//   HandOverTo, removal), which call these and keep the piece's holder; a
//   piece is in at most one container's set and its holder names it.
// - Overrides of AddPiece and RemovePiece call the base to keep the set.
// - byPlayer is true when the player's own drag puts a piece in or takes it
//   out (sounds, making room); false for the game's own moves.
// - A container clears its set when it is destroyed, and its owner calls
//   Clear when the object is removed from play (its DetachAll), so no piece
//   is left pointing at a dead container. A piece destroyed without removal
//   (its screen going) leaves the set through Forget, without a virtual call:
//   overriders keep no other piece pointers they touch in their destructors.
// - A floor object that is also a MyMovingObject inherits two Contains (the
//   bounds point test and this one); it names both with using-declarations.
// - The registry belongs to the database that was current at construction and
//   goes with it; other screens' containers are never found.
//
// UI thread only.
#pragma once

#include "Foundation/HeldObject.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Quillbeck
{
class GamePiece;

class GamePieceContainer : public HeldObject<GamePieceContainer>
{
public:
    GamePieceContainer();
    GamePieceContainer(const GamePieceContainer&) = delete;
    GamePieceContainer& operator=(const GamePieceContainer&) = delete;

    virtual bool Contains(GamePiece* piece);
    virtual void AddPiece(GamePiece* piece, bool byPlayer);
    virtual void RemovePiece(GamePiece* piece, bool byPlayer);
    // Empties the set; every former piece is left without a holder.
    virtual void Clear();
    // RemovePiece(old, false), then AddPiece(replacement, false).
    virtual void ReplacePiece(GamePiece* old, GamePiece* replacement);
    virtual bool CanAccept(GamePiece* piece);

    // The first container of the current screen whose object holds the
    // piece's centre and which accepts it: goods first, then the other
    // containers, each in the order they were made. Null when none; the piece
    // itself is never its own target.
    static GamePieceContainer* FindDropTarget(GamePiece* piece);

    const std::set<GamePiece*>& GetPieces() const { return m_pieces; }
    // Order of construction among all containers (the drop-target order).
    std::uint64_t GetSerial() const { return m_serial; }
    // Takes the piece out of the set without any call back (a piece being
    // destroyed).
    void Forget(GamePiece* piece) { m_pieces.erase(piece); }

protected:
    // Clears the set, leaving the pieces without holder.
    ~GamePieceContainer();

private:
    std::set<GamePiece*> m_pieces;
    std::uint64_t m_serial;
};
} // namespace Quillbeck
