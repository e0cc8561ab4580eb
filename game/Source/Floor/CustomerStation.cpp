/*
 * Runs a customer station. It reserves a customer from the level's count, schedules her arrival,
 * and builds her cart with its tray, ring-up button, price tag and customer. After each drop it
 * judges whether the cart is ready, and it prices and clears the cart at ring-up or when she
 * leaves. State number n uses row n - 1 of the station state table, and state 0 has no row. The
 * upgrade box raises the number. The per-customer pointers are all set to null together in
 * ClearCustomer and DetachAll, and m_status moves between Idle, Waiting, Occupied and Upgrading.
 */
#include "Floor/CustomerStation.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Floor/CurrentScreen.h"
#include "Floor/Customer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerStationUpgradeBox.h"
#include "Floor/CustomerTray.h"
#include "Floor/CustomerTypeData.h"
#include "Floor/Dabny.h"
#include "Floor/FullBadge.h"
#include "Floor/PriceTag.h"
#include "Floor/RingUpButton.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/AlphaTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Framework/ScaleTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Level/ApprovalMeter.h"
#include "Level/MistakeNotice.h"
#include "Level/QuillbeckLevel.h"
#include "Level/ShapeGrid.h"
#include "Level/TutorialEventManager.h"
#include "Level/WaitingStand.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

const Brantle::InternedName& CreateNewCustomerTaskName()
{
    static const Brantle::InternedName name("CreateNewCustomerTask");
    return name;
}

// Beside the cart's own tasks (its drop-in), so the notice's length counts from the leave.
const Brantle::InternedName& CartRemovalTaskName()
{
    static const Brantle::InternedName name("CartRemovalTask");
    return name;
}

// Sprites whose type is missing from the loaded data show nothing rather than
// stop the level.
void PlayAnimation(AnimatedSpriteObject& sprite, const std::string& name)
{
    if (sprite.GetSpriteType())
        sprite.setAnimation(name);
}

void PlaySound(const char* name)
{
    Brantle::BASSSoundManager::PlaySound(name, 1, 1.0f);
}

// Does nothing when there is no tutorial manager. The target defaults to an empty rect.
void FireTutorialEvent(int type, const Vector2<float>& point,
                       const Brantle::Rect<float>& target = Brantle::Rect<float>())
{
    if (TutorialEventManager* tutorial = TutorialEventManager::Instance())
        tutorial->FireEvent(type, point, target);
}

// A multiplier sign ("3" for one colour, "2" for mixed) centred at point.
AnimatedSpriteObject* MakeMultiplierSign(float depth, bool single, const Vector2<float>& point)
{
    auto* sign = new AnimatedSpriteObject(depth, "MultiplierSpriteType");
    PlayAnimation(*sign, single ? "3" : "2");
    sign->SetAlignment(MyMovingObject::AlignCentre, MyMovingObject::AlignCentre);
    sign->SetLocation(point);
    return AddToCurrentScreen(sign);
}

// The tasks run one after another in the order listed, and the returned SerialTask takes them all.
Brantle::SerialTask* Sequence(std::initializer_list<Brantle::Task*> tasks)
{
    auto* sequence = new Brantle::SerialTask;
    for (Brantle::Task* task : tasks)
        sequence->AddTask(task);
    return sequence;
}
} // namespace

CustomerStation::CustomerStation(int stateNumber, bool hasCustomer)
    : AnimatedSpriteObject(Depth, "CustomerStationSpriteType"), m_stateNumber(stateNumber)
{
    // The box exists from state 0 up to the state before the last, since those states still have a
    // next state to buy. HasState, by contrast, covers 1 to Count.
    if (m_stateNumber >= 0 && m_stateNumber < CustomerStationState::GetCount())
        MakeUpgradeBox();
    UpdateAppearance();
    PlaceUpgradeBox();
    m_status = CustomerStationStatus::Idle;
    // State 0 shows no station and schedules no customer. A station that starts with a customer
    // waits a random time in the first-arrival range; otherwise -1 uses the level's delay.
    if (HasState())
        ScheduleNewCustomer(hasCustomer ? Brantle::RandomFloatInRange(FirstArrivalMin, FirstArrivalMax)
                                        : -1.0f);
}

Brantle::InternedName CustomerStation::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerStation");
    return name;
}

bool CustomerStation::HasState() const
{
    // State n uses table row n - 1, so numbers 1 to Count are valid.
    return m_stateNumber > 0 && m_stateNumber <= CustomerStationState::GetCount();
}

void CustomerStation::GetCartSize(int& columns, int& rows) const
{
    columns = 0;
    rows = 0;
    // A station with no state reports 0 by 0, which the fit checks below skip.
    if (!HasState())
        return;
    const CustomerStationState& state = CustomerStationState::GetEntry(m_stateNumber - 1);
    columns = state.columns;
    rows = state.rows;
}

void CustomerStation::UpdateAppearance()
{
    if (!HasState())
    {
        Hide();
        return;
    }
    const CustomerStationState& state = CustomerStationState::GetEntry(m_stateNumber - 1);
    if (GetSpriteType())
        SetFrame(std::max(0, CustomerStationState::CartKind(state.columns * state.rows)));
    // While a customer is there the station stays hidden under her cart.
    if (!m_customer)
        Show();
}

void CustomerStation::AdvanceState()
{
    ++m_stateNumber;
    // At the last state the box is detached first and then removed, so the station no longer holds
    // it.
    if (m_stateNumber >= CustomerStationState::GetCount() && m_upgradeBox)
    {
        // The last state: the box has nothing more to sell.
        DetachChild(m_upgradeBox);
        m_upgradeBox->Remove();
        m_upgradeBox = nullptr;
    }
    UpdateAppearance();
    PlaceUpgradeBox();
    m_status = CustomerStationStatus::Idle;
    // The new state gets a fresh arrival after the level's usual delay.
    ScheduleNewCustomer(-1.0f);
}

void CustomerStation::StartNewPowerupBlink()
{
    if (m_upgradeBox)
        m_upgradeBox->StartNewPowerupBlink();
}

void CustomerStation::PlaceUpgradeBox()
{
    if (!m_upgradeBox)
        return;
    const Brantle::Rect<float>& bounds = GetBounds();
    // Centres the box under the station. For example, bounds x 100 and width 200 with an 80-wide
    // box give x = 160, and y sits one bounds height below the station's location.
    m_upgradeBox->SetLocation(Vector2<float>(bounds.x + bounds.width / 2.0f - m_upgradeBox->GetWidth() / 2.0f,
                                             GetLocation().y + bounds.height));
}

void CustomerStation::MakeUpgradeBox()
{
    std::vector<int> costs;
    for (const CustomerStationState& state : CustomerStationState::GetTable())
        costs.push_back(state.upgradeCost);
    // Costs come from every table row in order. The box picks the current one through SetLevel.
    auto* box = new CustomerStationUpgradeBox(this, costs);
    // Its price is that of the next state.
    box->SetLevel(m_stateNumber);
    // The station hides its own picture while a customer stands there and
    // at state 0; the box stays on show.
    box->SetFollowsParentVisibility(false);
    AttachChild(box);
    AddToCurrentScreen(box);
    m_upgradeBox = box;
}

void CustomerStation::ScheduleNewCustomer(float delay)
{
    // A closed station, or one without a state, never schedules. Any arrival already pending is
    // left as it is.
    if (m_closed || !HasState())
        return;
    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    // A customer is reserved from the level once, and the reservation lasts until she actually
    // arrives. A retry after a failed draw therefore does not take a second one. When none are
    // left, or there is no level, the station goes idle instead.
    if (!m_customerTaken)
    {
        if (!level || level->GetCustomersToCome() == 0)
        {
            m_status = CustomerStationStatus::Idle;
            return;
        }
        level->TakeNextCustomer();
        m_customerTaken = true;
    }
    if (delay < 0.0f)
        delay = level ? level->GetNewCustomerDelay() : 0.0f;
    // The customer leaves the line LeaveLineLead seconds before she arrives. For example, with a
    // lead of 1, a delay of 3 gives leave at 2 and arrive at 3; a delay of 0.5 gives leave at once
    // and arrive at 0.5.
    const float first = std::max(0.0f, delay - LeaveLineLead);
    auto* arrival = new Brantle::SerialTask;
    arrival->AddTask(
        Brantle::DelayTask(first, new FunctionTask<CustomerStation>(&CustomerStation::LeaveLineTask)));
    arrival->AddTask(Brantle::DelayTask(
        delay - first, new FunctionTask<CustomerStation>(&CustomerStation::CreateNewCustomerTask)));
    // The named task replaces any arrival already pending, so only one is ever scheduled.
    SetNamedTask(CreateNewCustomerTaskName(), arrival);
    m_status = CustomerStationStatus::Waiting;
}

Brantle::TaskStatus CustomerStation::LeaveLineTask()
{
    LeaveLine();
    return Brantle::TaskFinished;
}

Brantle::TaskStatus CustomerStation::CreateNewCustomerTask()
{
    CreateNewCustomer();
    return Brantle::TaskFinished;
}

void CustomerStation::LeaveLine()
{
    // The level hears of each customer leaving the line only once, whether the lead task or the
    // arrival gets here first.
    if (m_leftLine)
        return;
    m_leftLine = true;
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->OnCustomerLeftLine();
}

void CustomerStation::CreateNewCustomer()
{
    if (m_customer || !HasState())
        return;
    // A direct arrival replaces a scheduled one.
    ClearNamedTask(CreateNewCustomerTaskName());

    // Ask for the customer first: when none can be drawn now, the reserved
    // one stays reserved and nothing is built until the next try.
    Customer* customer = CustomerFactory::Instance().CreateRandomCustomer(this);
    if (!customer)
    {
        BRANTLE_LOG("CustomerStation: no customer could be drawn; trying again later\n");
        // The reservation is kept, so the retry below does not draw one more from the level's
        // count.
        m_customerTaken = true;
        ScheduleNewCustomer(-1.0f);
        return;
    }

    // The station makes way for the cart; its upgrade box stays on show.
    Hide();
    // Leaving the line here covers an arrival that came before the lead task ran. The flags are
    // then reset for the next customer.
    LeaveLine();
    m_leftLine = false;
    m_customerTaken = false;
    // The state row is copied and kept for this customer, for the ready test and the ring-up
    // price.
    m_state = CustomerStationState::GetEntry(m_stateNumber - 1);
    const int columns = m_state.columns;
    const int rows = m_state.rows;

    m_cart = AddToCurrentScreen(new CustomerCart(columns * rows));
    const Brantle::Rect<float>& bounds = GetBounds();
    // The cart stands on the bottom edge of the station's bounds. m_cartPlace remembers this spot,
    // because effects are placed while the cart is still dropping or jiggling.
    const Vector2<float> cartAt(GetLocation().x, bounds.y + bounds.height - m_cart->GetHeight());
    m_cartPlace = cartAt;
    m_cart->SetLocation(cartAt);
    AttachChild(m_cart);

    m_ringUpButton = AddToCurrentScreen(new RingUpButton(this));
    m_ringUpButton->Hide();
    m_ringUpButton->SetLocation(cartAt + Vector2<float>(RingUpButtonX, RingUpButtonY));
    m_cart->AttachChild(m_ringUpButton);

    m_tagHolder = AddToCurrentScreen(new MyMovingObject(PriceTag::Depth));
    m_tagHolder->SetLocation(cartAt);
    m_cart->AttachChild(m_tagHolder);

    m_priceTag = AddToCurrentScreen(new PriceTag(m_state.baseDollars));
    m_priceTag->SetAlignment(AlignCentre, AlignCentre);
    m_priceTag->SetLocation(cartAt + Vector2<float>(PriceTagX, PriceTagY));
    m_tagHolder->AttachChild(m_priceTag);

    m_tray = AddToCurrentScreen(new CustomerTray(this, columns, rows));
    // The tray is centred on the cart, nudged 2 pixels left, and lifted TrayLift above the cart's
    // bottom edge.
    m_tray->SetLocation(Vector2<float>(m_cart->GetBounds().Centre().x - m_tray->GetWidth() / 2.0f - 2.0f,
                                       cartAt.y + m_cart->GetHeight() - m_tray->GetHeight() - TrayLift));
    m_cart->AttachChild(m_tray);

    m_customer = customer;
    customer->SetLocation(Vector2<float>(m_cart->GetBounds().Centre().x - customer->GetWidth() / 2.0f,
                                         cartAt.y - CustomerRise));
    m_cart->AttachChild(customer);
    m_cart->SetCustomer(customer);

    // The cart drops in from above and settles on its place.
    m_cart->SetLocation(cartAt - Vector2<float>(0.0f, CartDropHeight));
    // The cart drops from CartDropHeight above its spot, overshoots 3 pixels below it, and then
    // settles on it.
    m_cart->AddTask(
        Sequence({new Brantle::LocationTask(cartAt + Vector2<float>(0.0f, 3.0f), CartDropSeconds, 2.0f),
                  new Brantle::LocationTask(cartAt, CartSettleSeconds, -2.0f)}));

    if (customer->GetTypeData() && customer->GetTypeData()->type == CustomerType::CEO)
        FireTutorialEvent(TutorialEventType::CeoAppears, customer->GetBounds().Centre());

    // The same rule as for every drop: a full-cart customer is never ready on an empty cart.
    if (IsCartReady(0))
    {
        m_ringUpButton->Enable();
        m_ringUpButton->Show();
    }
    else
    {
        m_ringUpButton->Disable();
        m_ringUpButton->Hide();
    }
    m_status = CustomerStationStatus::Occupied;
    PlaySound("SFX_CustomerEnter");
}

bool CustomerStation::IsCartReady(int filledCells) const
{
    // Needs a tray and a customer; callers check for them first.
    const bool full = m_tray->IsFull();
    const bool single = m_tray->IsSingleColour();
    const CustomerTypeData* type = m_customer->GetTypeData();
    const bool needsSameColour = type && type->sameColorRingupRequirement;
    const bool needsFull = type && type->fullCartRingupRequirement;
    // Ready needs at least readyStateSquares filled cells. A same-colour customer also needs a
    // full tray of one colour, and a full-cart customer needs a full tray. For example, with
    // readyStateSquares 6, five filled cells is never ready.
    return !(filledCells < m_state.readyStateSquares || (needsSameColour && !(full && single)) ||
             (needsFull && !full));
}

void CustomerStation::UpdateCartState(int filledCells)
{
    if (!m_cart || !m_tray || !m_customer)
        return;
    const bool wasReady = m_cart->IsReady();
    const bool full = m_tray->IsFull();
    const bool single = m_tray->IsSingleColour();
    const bool ready = IsCartReady(filledCells);
    m_cart->SetReady(ready);
    m_tray->SetReady(ready);
    // The customer is told on every update that finds the cart ready, and not only when it becomes
    // ready.
    if (ready)
    {
        if (m_ringUpButton)
        {
            m_ringUpButton->Show();
            m_ringUpButton->Enable();
        }
        m_customer->SetHappy(true);
        m_customer->OnCartReady();
        if (m_ringUpButton)
            FireTutorialEvent(TutorialEventType::CartReady, m_ringUpButton->GetBounds().Centre(),
                              m_ringUpButton->GetBounds());
    }
    else
    {
        if (m_ringUpButton)
        {
            m_ringUpButton->Disable();
            m_ringUpButton->Hide();
        }
        m_customer->SetHappy(false);
    }
    // Only one sound plays, in priority order: a full tray of one colour, then a full tray, then a
    // cart that has just become ready.
    if (full && single)
        PlaySound("SFX_CartFullSameColor");
    else if (full)
        PlaySound("SFX_CartFull");
    else if (ready && !wasReady)
        PlaySound("SFX_CartReady");
}

void CustomerStation::OnCartFull()
{
    if (!m_customer)
        return;
    m_customer->OnCartFull();
    // A full cart that is still not ready, such as a mixed full cart for a same-colour customer,
    // gets no effects.
    if (m_cart && m_cart->IsReady())
        ShowFullCartEffects();
    if (m_tray)
        FireTutorialEvent(TutorialEventType::CartFull, m_tray->GetBounds().Centre());
}

void CustomerStation::OnPieceAddedToOpenCart()
{
    if (m_customer)
        m_customer->ResumeRequests();
}

void CustomerStation::JiggleCart()
{
    if (m_cart)
        m_cart->Jiggle();
}

void CustomerStation::ShowFullCartEffects()
{
    if (!m_cart || !m_tray || !m_tagHolder || !m_priceTag)
        return;
    int colour = ShapeColor::Wild;
    const bool single = m_tray->IsSingleColour(&colour);
    const Vector2<float> trayCentre = m_tray->GetBounds().Centre();
    // Where the cart stands, whether or not it is still dropping in or jiggling.
    const Vector2<float> cartAt = m_cartPlace;

    auto* badge = AddToCurrentScreen(new FullBadge(single, colour));
    badge->SetAlignment(AlignCentre, AlignCentre);
    badge->SetLocation(trayCentre);
    badge->SetScale(Vector2<float>(0.0f, 0.0f));
    m_cart->AttachChild(badge);
    // The badge grows from nothing to 1.5 for one colour or 1.2 for mixed, shrinks to 1, waits
    // 0.75 s, fades over 0.5 s, and removes itself.
    const float pop = single ? 1.5f : 1.2f;
    badge->AddTask(Sequence({new Brantle::ScaleTask(Vector2<float>(pop, pop), 0.15f, 2.0f),
                             new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.1f),
                             Brantle::DelayTask(0.75f, new Brantle::AlphaTask(0.0f, 0.5f)),
                             new Brantle::SelfDestructTask}));

    auto* sign = MakeMultiplierSign(m_priceTag->GetDepth() + 0.05f, single, trayCentre);
    // The sign starts just below the badge. Being attached to the tag holder, it goes with the
    // price tag, and after 0.75 s it moves to its place by the tag.
    sign->SetLocation(trayCentre +
                      Vector2<float>(0.0f, badge->GetHeight() / 2.0f + sign->GetHeight() / 2.0f));
    m_tagHolder->AttachChild(sign);
    m_priceTag->SetMultiplier(sign);
    sign->AddTask(Brantle::DelayTask(
        0.75f, new Brantle::LocationTask(cartAt + Vector2<float>(MultiplierX, MultiplierY), 0.4f, 2.0f)));

    // After the badge's pop the tag moves aside and turns big at once.
    m_priceTag->ClearTasks();
    m_priceTag->AddTask(Sequence(
        {Brantle::DelayTask(0.75f, new FunctionTask<PriceTag>(&PriceTag::SetBigTask)),
         new Brantle::LocationTask(cartAt + Vector2<float>(BigPriceTagX, BigPriceTagY), 0.4f, 2.0f)}));

    // The sparkle is made once per customer and attached to the tray. Each later full cart only
    // replays its animation.
    if (!m_sparkle)
    {
        m_sparkle = AddToCurrentScreen(new AnimatedSpriteObject(8.0f, "CartSparkleSpriteType"));
        m_sparkle->SetAlignment(AlignCentre, AlignCentre);
        m_sparkle->SetLocation(m_cart->GetBounds().Centre());
        m_tray->AttachChild(m_sparkle);
    }
    PlayAnimation(*m_sparkle, single ? ShapeColorNames[colour] : "small");
}

void CustomerStation::PriceCart(const CustomerStationState& state, bool full, bool single,
                                bool sameColorBonusInUnfilledCarts, int& dollars, float& approval)
{
    // Bonuses are added first, and then approval per dollar is counted on the total. For example,
    // base 10, full 5 and same colour 8 give 23 dollars for a full single-colour cart; with
    // per-dollar 0.1 that adds 2.3 approval. A single-colour cart that is not full gets the colour
    // bonus only when sameColorBonusInUnfilledCarts is set.
    dollars = state.baseDollars;
    approval = state.ringUpApprovalBase;
    if (full)
    {
        dollars += state.fullContainerDollars;
        approval += state.ringUpApprovalFullCartBonus;
    }
    if (single && (full || sameColorBonusInUnfilledCarts))
    {
        dollars += state.sameColorDollars;
        approval += state.ringUpApprovalFullCartSameColorBonus;
    }
    approval += static_cast<float>(dollars) * state.ringUpApprovalPerDollar;
}

void CustomerStation::RingUp()
{
    if (!IsOccupied() || !m_cart || !m_tray)
        return;
    // The tray is locked and the cart closed first, so nothing more can be dropped in while it is
    // priced.
    m_tray->Lock();
    m_cart->Close();

    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    const bool full = m_tray->IsFull();
    int colour = ShapeColor::Wild;
    // An empty cart is no single-coloured cart.
    const bool single = m_tray->GetGrid().CountFilled() > 0 && m_tray->IsSingleColour(&colour);
    // The level's full-cart counts only ever grow for full carts.
    if (level && full)
    {
        if (single)
            level->AddFullCartSameColor();
        else
            level->AddFullCartMixedColor();
    }
    int dollars = 0;
    float approval = 0.0f;
    PriceCart(m_state, full, single, level && level->GetSameColorBonusInUnfilledCarts(), dollars, approval);
    if (level)
        level->AddDollars(dollars);
    PlaySound(full && single ? "SFX_RingUpFullCartSameColor" : full ? "SFX_RingUpFullCart" : "SFX_RingUp");
    if (Brantle::ObjectPtr<ApprovalMeter> meter(ApprovalMeter::MeterName()); meter)
        meter->AddApproval(approval);

    if (m_customer)
    {
        auto* dabny = AddToCurrentScreen(new Dabny);
        // The sprite's frame number is the customer's type. The sprite removes itself after 1.5 s.
        if (dabny->GetSpriteType() && m_customer->GetTypeData())
            dabny->SetFrame(m_customer->GetTypeData()->type);
        const Brantle::Rect<float>& customerBounds = m_customer->GetBounds();
        dabny->SetLocation(Vector2<float>(
            customerBounds.x + customerBounds.width / 2.0f - dabny->GetWidth() / 2.0f, customerBounds.y));
        dabny->AddTask(Brantle::DelayTask(1.5f, new Brantle::SelfDestructTask));
    }

    // Where the cart stands, whether or not it is still dropping in or jiggling.
    const Vector2<float> cartAt = m_cartPlace;
    MyMovingObject* holder = m_tagHolder;
    PriceTag* tag = m_priceTag;
    // The tag holder is taken off the cart, so that the flying dollars and the sign outlive the
    // cart removed by ClearCustomer below.
    if (holder)
        m_cart->DetachChild(holder);
    if (holder && tag && full)
    {
        auto* sign = MakeMultiplierSign(tag->GetDepth() + 0.05f, single,
                                        cartAt + Vector2<float>(MultiplierX, MultiplierY));
        sign->AddTask(Sequence({new Brantle::ScaleTask(Vector2<float>(1.5f, 1.5f), 0.15f, 2.0f),
                                new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.1f)}));
        holder->AttachChild(sign);
        tag->SetMultiplier(sign);
        // Any move still pending from ShowFullCartEffects is dropped, and the tag jumps straight
        // to its big place.
        tag->ClearTasks();
        tag->SetLocation(cartAt + Vector2<float>(BigPriceTagX, BigPriceTagY));
        if (m_ringUpButton)
        {
            auto* dollar = AddToCurrentScreen(
                new AnimatedSpriteObject(m_ringUpButton->GetDepth() + 0.05f, "RingUpDollarSpriteType"));
            PlayAnimation(*dollar, single ? ShapeColorNames[colour] : "small");
            dollar->SetAlignment(AlignCentre, AlignCentre);
            dollar->SetLocation(m_ringUpButton->GetBounds().Centre());
            dollar->SetScale(Vector2<float>(0.1f, 0.1f));
            holder->AttachChild(dollar);
            dollar->AddTask(Sequence({new Brantle::ScaleTask(Vector2<float>(1.4f, 1.4f), 0.2f, 2.0f),
                                      new Brantle::ScaleTask(Vector2<float>(0.6f, 0.6f), 0.25f, -2.0f),
                                      new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.25f, 2.0f),
                                      new Brantle::AlphaTask(0.0f, 0.25f), new Brantle::SelfDestructTask}));
        }
    }
    if (holder && tag)
    {
        tag->ClearTasks();
        tag->SetBig();
        Vector2<float> target = tag->GetLocation();
        if (level)
            level->GetDollarMeterTarget(target);
        // The dollars fly to the level's dollar meter, or to the tag's own spot when there is no
        // level. The holder removes itself once they have arrived, or at once if no cue point was
        // given.
        if (Brantle::CuePoint* arrived = tag->SpawnFlyingDollars(dollars, target))
            holder->AddTask(Sequence({new Brantle::CuePointTask(arrived), new Brantle::SelfDestructTask}));
        else
            holder->Remove();
    }
    else if (holder)
        holder->Remove();
    // The holder and tag now look after themselves, so the station forgets them.
    m_tagHolder = nullptr;
    m_priceTag = nullptr;

    if (Brantle::ObjectPtr<WaitingStand> stand(WaitingStand::StandName()); stand)
        FireTutorialEvent(TutorialEventType::CartRungUp, stand->GetTextCenter());

    ClearCustomer();
    ScheduleNewCustomer(-1.0f);
}

void CustomerStation::ClearCustomer()
{
    if (HasState())
        Show();
    // Only the cart is removed here; the other per-customer pointers are simply cleared with it.
    if (m_cart)
        m_cart->Remove();
    m_cart = nullptr;
    m_tray = nullptr;
    m_ringUpButton = nullptr;
    m_tagHolder = nullptr;
    m_priceTag = nullptr;
    m_customer = nullptr;
    m_sparkle = nullptr;
    // The level is told in both ways a customer ends: ring-up and leaving.
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->OnCustomerFinished();
    m_status = CustomerStationStatus::Idle;
}

void CustomerStation::OnCustomerLeft(const Vector2<float>& leavePoint)
{
    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    // The mistake is counted at the tray's centre and carries the point where the customer leaves.
    if (level && m_tray)
        level->AddMistakeAt(m_tray->GetBounds().Centre(), leavePoint, 0);
    if (m_cart)
    {
        // The customer is detached before the cart is handed to its delayed removal, and the
        // ring-up button goes at once.
        if (m_customer)
            m_cart->DetachChild(m_customer);
        if (m_ringUpButton)
            m_ringUpButton->Remove();
        m_cart->Close();
        // The cart stays while the mistake notice plays.
        m_cart->SetNamedTask(CartRemovalTaskName(),
                             Brantle::DelayTask(MistakeNotice::GetDuration(), new Brantle::SelfDestructTask));
        // Setting m_cart to null before ClearCustomer keeps the cart from being removed
        // immediately; it removes itself once the notice has played.
        m_cart = nullptr;
    }
    if (m_tray)
        m_tray->Lock();
    ClearCustomer();
    // The next arrival waits out the mistake notice first, then the level's usual delay.
    ScheduleNewCustomer(MistakeNotice::GetDuration() + (level ? level->GetNewCustomerDelay() : 0.0f));
    PlaySound("SFX_CustomerLeave");
}

void CustomerStation::SetClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    // Cancelling the pending arrival, together with the m_closed check in ScheduleNewCustomer,
    // stops every new customer. A customer already there stays.
    ClearNamedTask(CreateNewCustomerTaskName());
}

void CustomerStation::CloseAll()
{
    for (CustomerStation* station : CurrentRegistry())
        station->SetClosed();
}

void CustomerStation::UpgradeStarted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    // No customer arrives during an upgrade. UpgradeCompleted then reschedules one through
    // AdvanceState.
    ClearNamedTask(CreateNewCustomerTaskName());
    m_status = CustomerStationStatus::Upgrading;
}

void CustomerStation::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    AdvanceState();
}

void CustomerStation::DetachAll()
{
    // Everything per customer goes with the station.
    m_cart = nullptr;
    m_tray = nullptr;
    m_ringUpButton = nullptr;
    m_tagHolder = nullptr;
    m_priceTag = nullptr;
    m_customer = nullptr;
    m_sparkle = nullptr;
    m_upgradeBox = nullptr;
    AnimatedSpriteObject::DetachAll();
}

bool ShapeSizeFitsSomeStation(int width, int height)
{
    bool anySize = false;
    for (const CustomerStation* station : CustomerStation::CurrentRegistry())
    {
        int columns = 0;
        int rows = 0;
        station->GetCartSize(columns, rows);
        if (columns <= 0 || rows <= 0)
            continue;
        anySize = true;
        // Either orientation is accepted. For example, a 3 by 2 shape fits a station of 2 columns
        // by 4 rows when turned.
        if ((columns >= width && rows >= height) || (columns >= height && rows >= width))
            return true;
    }
    // When no station has a size, nothing is ruled out.
    return !anySize;
}

bool PieceFitsSomeCart(const ShapeGrid& grid)
{
    // A piece too big for every station fails before any tray is looked at.
    if (!ShapeSizeFitsSomeStation(grid.GetWidth(), grid.GetHeight()))
        return false;
    bool anyOpen = false;
    for (const CustomerStation* station : CustomerStation::CurrentRegistry())
    {
        const CustomerTray* tray = station->GetTray();
        // Only the trays of occupied stations that are not yet full are tried.
        if (!station->IsOccupied() || !tray || tray->IsFull())
            continue;
        anyOpen = true;
        if (grid.FitsSomewhereIn(tray->GetGrid()))
            return true;
    }
    // When no tray is open, the piece is not ruled out; it fails only when open trays exist and
    // none of them fits it.
    return !anyOpen;
}
} // namespace Quillbeck
