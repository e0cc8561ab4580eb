/*
 * Draws a customer's cart and moves it, and passes sweets on to its customer. The shown frame
 * comes from the kind, which is worked out from the cell count, and from the ready flag. The
 * jiggle and the shake each run as a named task, so a new one of the same name replaces the one
 * running. The shake is a chain: each step queues two one-pixel moves and then itself, until
 * SetShake turns it off and the next step ends without queuing more.
 */
#include "Floor/CustomerCart.h"

#include "Base/Random.h"
#include "Floor/Customer.h"
#include "Floor/GamePiece.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/LocationTask.h"
#include "Framework/SerialTask.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

const Brantle::InternedName& PanicShakeTaskName()
{
    static const Brantle::InternedName name("PanicShakeTask");
    return name;
}

const Brantle::InternedName& JiggleTaskName()
{
    static const Brantle::InternedName name("JiggleTask");
    return name;
}

// A shake of no period would swing forever within one update.
constexpr float ShortestHalfSwing = 0.01f;
constexpr float JiggleSeconds = 0.1f;

// The picture's size of each kind, for a cart without its picture.
constexpr float UndrawnWidth = 136.0f;
// Indexed by m_kind, so it needs one entry for each of the KindCount kinds, 0 to 4.
constexpr float UndrawnHeights[CustomerCart::KindCount] = {101.0f, 121.0f, 141.0f, 161.0f, 161.0f};
} // namespace

CustomerCart::CustomerCart(int cellCount)
    : AnimatedSpriteObject(Depth, "CustomerCartSpriteType"), m_kind(KindOf(cellCount))
{
    // With no sprite type this does nothing, and the size below stands in for the picture's size.
    ShowFrame();
    if (!GetSpriteType())
    {
        SetWidth(UndrawnWidth);
        SetHeight(UndrawnHeights[m_kind]);
    }
}

Brantle::InternedName CustomerCart::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerCart");
    return name;
}

int CustomerCart::KindOf(int cellCount)
{
    // Each kind is the number of thresholds the count reaches. For example, 12 cells is not below
    // 9 but is below 16, so it gets kind 1; 30 or more gives kind 4.
    if (cellCount < 9)
        return 0;
    if (cellCount < 16)
        return 1;
    if (cellCount < 25)
        return 2;
    if (cellCount < 30)
        return 3;
    return 4;
}

void CustomerCart::SetReady(bool ready)
{
    m_ready = ready;
    ShowFrame();
}

void CustomerCart::ShowFrame()
{
    // Two frames per kind. A ready kind-1 cart shows frame 3, and a plain one shows frame 2.
    if (GetSpriteType())
        SetFrame(m_kind * 2 + (m_ready ? 1 : 0));
}

void CustomerCart::Jiggle()
{
    const Vector2<float> start = GetLocation();
    // Each axis moves one pixel, with its sign picked separately, so the knock goes to one of four
    // diagonal corners.
    const Vector2<float> offset(Brantle::RandomIntBelow(2) ? 1.0f : -1.0f,
                                Brantle::RandomIntBelow(2) ? 1.0f : -1.0f);
    // The knock has a duration of 0, so it is instant. The move back starts from the start
    // position read when this call began. A jiggle that replaces a running one therefore returns
    // the cart to wherever that earlier jiggle had it at this moment.
    SetNamedTask(JiggleTaskName(),
                 new Brantle::SerialTask(
                     new Brantle::LocationTask(start + offset, 0.0f, -2.0f),
                     Brantle::DelayTask(JiggleSeconds, new Brantle::LocationTask(start, 0.0f, 2.0f))));
}

void CustomerCart::SetShake(bool on, float period)
{
    // The period is stored before the early return, so calling this again while already shaking
    // changes only the speed, and the next ShakeStep picks it up.
    m_shakePeriod = period;
    if (on == m_shaking)
        return;
    m_shaking = on;
    if (on)
    {
        // The shake bobs around this point and comes back to it. Anything else that moves the cart
        // during the shake is overwritten by the bob.
        m_restLocation = GetLocation();
        ShakeStep();
    }
    else
    {
        ClearNamedTask(PanicShakeTaskName());
        // The named task is cleared before the cart is put back, so no half-swing still running
        // can move it off its rest point again.
        SetLocation(m_restLocation);
    }
}

Brantle::TaskStatus CustomerCart::ShakeStep()
{
    if (!m_shaking)
        return Brantle::TaskFinished;
    // Each step reads the period anew, so a change shows from the next half-swing.
    const float halfSwing = std::max(m_shakePeriod, ShortestHalfSwing);
    // A half-swing is never shorter than 0.01 s. With a period of 0.05, one full bob (up and then
    // down) takes 0.1 s; with a period of 0 it takes 0.02 s.
    auto* step = new Brantle::SerialTask(
        new Brantle::LocationTask(m_restLocation + Vector2<float>(0.0f, -1.0f), halfSwing, -2.0f),
        new Brantle::LocationTask(m_restLocation + Vector2<float>(0.0f, 1.0f), halfSwing, -2.0f));
    // Adds itself as the last step, which loops the shake. The loop stops only when the m_shaking
    // check above finds the shake turned off.
    step->AddTask(new FunctionTask<CustomerCart>(&CustomerCart::ShakeStep));
    SetNamedTask(PanicShakeTaskName(), step);
    return Brantle::TaskFinished;
}

bool CustomerCart::CanAccept(GamePiece* piece)
{
    // A closed cart, a missing piece, a piece that is not special, and a cart with no customer all
    // refuse. After that, only the two sweet kinds are offered, and only when the customer takes
    // them.
    if (m_closed || !piece || !piece->IsSpecial() || !m_customer)
        return false;
    const int kind = piece->GetSpecialKind();
    return (kind == SpecialGoodsType::Sweets || kind == SpecialGoodsType::SuperSweets) &&
           m_customer->CanAccept(piece);
}

void CustomerCart::AddPiece(GamePiece* piece, bool byPlayer)
{
    // The piece is first recorded by the container, then lifted and dropped into the customer, who
    // handles the sweet.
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
    // The container's pieces are cleared before the children are detached.
    Clear();
    AnimatedSpriteObject::DetachAll();
}
} // namespace Quillbeck
