#include "Floor/CustomerCart.h"

#include "Floor/Customer.h"
#include "Floor/GamePiece.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/LocationTask.h"
#include "Framework/RepeatingTask.h"

namespace Quillbeck
{
namespace
{
const Brantle::InternedName& PanicShakeTaskName()
{
    static const Brantle::InternedName name("PanicShakeTask");
    return name;
}
} // namespace

CustomerCart::CustomerCart(int /*cellCount*/, int columns, int rows)
    : AnimatedSpriteObject(Depth, "CustomerCartSpriteType")
{
    // Without its picture the cart still spans its tray with a rim.
    if (!GetSpriteType())
    {
        SetWidth(static_cast<float>(columns * 20 + 50));
        SetHeight(static_cast<float>(rows * 20 + 30));
    }
}

Brantle::InternedName CustomerCart::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerCart");
    return name;
}

void CustomerCart::SetShake(bool on, float period)
{
    const bool periodChanged = period != m_shakePeriod;
    m_shakePeriod = period;
    if (on == m_shaking)
    {
        if (on && periodChanged)
            StartShake();
        return;
    }
    m_shaking = on;
    if (on)
    {
        m_restLocation = GetLocation();
        StartShake();
    }
    else
    {
        ClearNamedTask(PanicShakeTaskName());
        SetLocation(m_restLocation);
    }
}

void CustomerCart::StartShake()
{
    SetNamedTask(PanicShakeTaskName(),
                 new Brantle::RepeatingTask(
                     new Brantle::LocationTask(m_restLocation + Brantle::Vector2<float>(0.0f, -1.0f),
                                               m_shakePeriod, -2.0f),
                     new Brantle::LocationTask(m_restLocation + Brantle::Vector2<float>(0.0f, 1.0f),
                                               m_shakePeriod, -2.0f)));
}

bool CustomerCart::CanAccept(GamePiece* piece)
{
    if (m_closed || !piece || !piece->IsSpecial() || !m_customer)
        return false;
    const int kind = piece->GetSpecialKind();
    return (kind == SpecialGoodsType::Sweets || kind == SpecialGoodsType::SuperSweets) &&
           m_customer->CanAccept(piece);
}

void CustomerCart::AddPiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::AddPiece(piece, byPlayer);
    piece->PickUp(false);
    piece->DropInto(m_customer, byPlayer);
}

void CustomerCart::RemovePiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::RemovePiece(piece, byPlayer);
}

void CustomerCart::DetachAll()
{
    Clear();
    AnimatedSpriteObject::DetachAll();
}
} // namespace Quillbeck
