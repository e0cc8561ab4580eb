// The shopping cart at an occupied station: the picture of the cart size in a
// plain or a ready look. It jiggles when goods land in its tray, shakes while
// its customer is impatient or in a panic and hands sweets dropped on it to
// her. The goods go into the tray, an attached child of the cart; the
// customer is another.
//
// Rules callers rely on:
// - The sprite type holds two frames per cart kind: kind * 2 plain, kind * 2
//   + 1 ready. Kinds: 4 and 6 cells 0, 9 and 12 1, 16 and 20 2, 25 3, 30 4;
//   another count takes the kind of the next valid size below it (0 under 4).
// - Without its sprite type the cart still has its picture's size, so that
//   tray and customer can be placed on it.
// - A normal good dropped on the cart picture never lands in it: only sweets,
//   handed on to a customer who takes them, and none once closed.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class Customer;

class CustomerCart : public AnimatedSpriteObject, public GamePieceContainer
{
public:
    static constexpr float Depth = 1.1f;
    static constexpr int KindCount = 5;

    // A cart for a station state of cellCount (columns x rows) cells.
    explicit CustomerCart(int cellCount);

    Brantle::InternedName GetTypeName() const override;
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    // The cart kind of a cell count (see above); also numbers the station's frame.
    static int KindOf(int cellCount);
    int GetKind() const { return m_kind; }

    // Shows frame kind * 2, plus 1 when ready.
    void SetReady(bool ready);
    bool IsReady() const { return m_ready; }

    // A piece landed: a one-pixel knock diagonally (each sign at even odds)
    // and back after 0.1 s to where the cart stood when this jiggle began.
    // Runs as "JiggleTask", replacing a running one.
    void Jiggle();

    // On: bob one pixel up and down, a half-swing per period seconds, around
    // where the cart stood when the shake began ("PanicShakeTask"). Turned on
    // again, only the period changes, from the next half-swing. Off: back to
    // that place.
    void SetShake(bool on, float period);
    bool IsShaking() const { return m_shaking; }
    float GetShakePeriod() const { return m_shakePeriod; }
    const Brantle::Vector2<float>& GetRestLocation() const { return m_restLocation; }

    // No more sweets (ring-up, the customer leaving).
    void Close() { m_closed = true; }
    bool IsClosed() const { return m_closed; }
    void SetCustomer(Customer* customer) { m_customer = customer; }
    Customer* GetCustomer() const { return m_customer; }

    // Sweets only, passed to the customer.
    bool CanAccept(GamePiece* piece) override;
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    // Nothing ever stays in the cart itself.
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    void DetachAll() override;

private:
    void ShowFrame();
    Brantle::TaskStatus ShakeStep();

    Customer* m_customer = nullptr;
    int m_kind = 0;
    bool m_shaking = false;
    float m_shakePeriod = 0.0f;
    Brantle::Vector2<float> m_restLocation;
    bool m_ready = false;
    bool m_closed = false;
};
} // namespace Quillbeck
