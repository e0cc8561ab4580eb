// The shopping cart at an occupied station. It shakes while its customer is
// impatient or in a panic and hands sweets dropped on it to her. So far it
// has what the customers need; its looks, ready state and jiggle come with
// the stations.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class Customer;

class CustomerCart : public AnimatedSpriteObject, public GamePieceContainer
{
public:
    static constexpr float Depth = 1.1f;

    // A cart for cellCount cells laid out columns x rows.
    CustomerCart(int cellCount, int columns, int rows);

    Brantle::InternedName GetTypeName() const override;
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    // On: bob one pixel up and down, a half-swing per period seconds, around
    // where the cart stood when the shake began. Off: back to that place.
    void SetShake(bool on, float period);
    bool IsShaking() const { return m_shaking; }
    float GetShakePeriod() const { return m_shakePeriod; }
    const Brantle::Vector2<float>& GetRestLocation() const { return m_restLocation; }

    void Close() { m_closed = true; }
    void SetCustomer(Customer* customer) { m_customer = customer; }
    Customer* GetCustomer() const { return m_customer; }

    // Sweets only, passed to the customer.
    bool CanAccept(GamePiece* piece) override;
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;
    void DetachAll() override;

private:
    void StartShake();

    Customer* m_customer = nullptr;
    bool m_shaking = false;
    float m_shakePeriod = 0.0f;
    Brantle::Vector2<float> m_restLocation;
    bool m_closed = false;
};
} // namespace Quillbeck
