/*
 * Runs one customer at a station. Update advances a clock, and whenever it passes m_deadline,
 * StepMood moves the customer through Blissed, Patient, Impatient and Panic, then Leave. Sweets,
 * fulfilled requests and cart events push the deadline out through AddPatience. Requests are drawn
 * by chance and shown in a bubble that a named task expires. Fulfilling one pays dollars that fly
 * to the level's meter. One-shot animations are asked for through pending flags that Update plays
 * and then clears.
 */
#include "Floor/Customer.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Random.h"
#include "Floor/CurrentScreen.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerHands.h"
#include "Floor/CustomerRequestBubble.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/CustomerTypeData.h"
#include "Floor/FlyingDollar.h"
#include "Floor/GamePiece.h"
#include "Floor/RequestFulfilledBadge.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Foundation/TaskSequences.h"
#include "Framework/AlphaTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarText.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::InternedName;
using Brantle::Vector2;

// Named tasks: SetNamedTask replaces any pending try of the same name, and ClearNamedTask cancels
// it.
const InternedName& NewRequestTaskName()
{
    static const InternedName name("NewRequestTask");
    return name;
}

const InternedName& KillRequestTaskName()
{
    static const InternedName name("KillRequestTask");
    return name;
}

// Offset of the eyes from the customer's location, and the blink gap range in seconds handed to
// RandomDelayTask.
struct EyesPlacement
{
    float x;
    float y;
    float blinkMin;
    float blinkMax;
};

// One entry per customer type, indexed by the clamped type.
constexpr EyesPlacement Eyes[CustomerType::Count] = {
    {32, 27, 0.5f, 6.0f}, {30, 24, 0.5f, 6.0f}, {31, 27, 0.5f, 6.0f}, {31, 25, 0.5f, 6.0f},
    {30, 33, 0.5f, 6.0f}, {31, 24, 0.5f, 6.0f}, {32, 27, 0.5f, 6.0f}, {30, 47, 0.5f, 6.0f},
    {22, 21, 4.0f, 7.0f}, {30, 23, 0.5f, 6.0f}, {24, 2, 4.0f, 7.0f}};

const Vector2<float> BubbleOffset(33.0f, -22.0f);
const Vector2<float> DollarTextOffset(59.0f, 34.0f);
const Vector2<float> LeaveOffset(0.0f, -30.0f);
constexpr float BadgeFade = 0.5f;
constexpr float DollarTextDepthStep = 0.05f;
constexpr int BigDigits = 1;

void PlayOnce(const char* sound)
{
    Brantle::BASSSoundManager::PlaySound(sound, 1, 1.0f);
}

// Hands show only on frame 0 and frames 7 to 10 of the current animation.
bool HandsShownOn(int frame)
{
    return frame == 0 || (frame >= 7 && frame <= 10);
}

} // namespace

Customer::Customer(SpriteType* body, const CustomerTypeData* typeData, CustomerHands* hands,
                   AnimatedSpriteObject* eyes, CustomerStation* station)
    : AnimatedSpriteObject(Depth, body), m_typeData(typeData), m_hands(hands), m_eyes(eyes),
      m_station(station), m_face(CustomerFace::Grumpy), m_mood(CustomerMood::Patient),
      m_requestKind(RequestKind::None)
{
    const Vector2<float> location = GetLocation();
    if (m_hands)
    {
        m_hands->SetLocation(location);
        AttachChild(m_hands);
    }
    if (m_eyes)
    {
        // typeData must be non-null; it is dereferenced here and in SetPatient. Clamping keeps a
        // type outside the table on its first or last entry.
        const EyesPlacement& place = Eyes[std::clamp(m_typeData->type, 0, CustomerType::Count - 1)];
        m_eyes->SetLocation(location + Vector2<float>(place.x, place.y));
        m_eyes->SetDepth(Depth + 0.1f);
        // The blink loop starts only when the eyes have a sprite type to animate.
        if (m_eyes->GetSpriteType())
        {
            m_eyes->setAnimation("default");
            m_eyes->AddTask(new Brantle::RepeatingTask(new RandomDelayTask(place.blinkMin, place.blinkMax),
                                                       new AnimationTask("blink")));
        }
        AttachChild(m_eyes);
    }
    // Gives the first deadline from one full patientTime draw. UpdateAnimation then records face
    // and mood, so the first Update sees no change.
    SetPatient(1.0f);
    UpdateAnimation();
}

Customer::~Customer() = default;

InternedName Customer::GetTypeName() const
{
    static const InternedName name("Customer");
    return name;
}

void Customer::Update(float dt)
{
    AnimatedSpriteObject::Update(dt);
    // The first try waits for the first frame with an empty tray cell. The flag stays set, and the
    // check repeats, until then.
    if (m_firstTryPending && CanMakeRequest())
    {
        TryRequest();
        m_firstTryPending = false;
    }
    m_clock += dt;
    if (m_mood == CustomerMood::Impatient)
    {
        m_impatientTimer += dt;
        // The tutorial event waits for one full second of impatience and fires only while its flag
        // is unset.
        if (m_impatientTimer >= 1.0f && !m_impatientEventFired)
        {
            m_impatientEventFired = true;
            TutorialEventManager::Instance()->FireEvent(TutorialEventType::CustomerImpatient,
                                                        GetBounds().Centre());
        }
    }
    // At most one mood step per frame. Leave has removed the customer, so nothing below runs.
    if (m_clock >= m_deadline)
    {
        StepMood();
        if (m_mood == CustomerMood::Leaving)
            return;
    }
    // Compared with the values UpdateAnimation last stored, so the animation is reset only on a
    // change.
    if (m_face != m_lastFace || m_mood != m_lastMood)
    {
        // Only the turn to happy plays the heart and sound, not every frame spent happy.
        if (m_face == CustomerFace::Happy && m_lastFace != CustomerFace::Happy)
        {
            m_gotHeartPending = true;
            PlayOnce("SFX_CustomerHappy");
        }
        UpdateAnimation();
    }
    // Thanks shows as a heart on a happy face, or as the grumpy-thanks animation otherwise.
    if (m_thanksPending)
    {
        if (m_face == CustomerFace::Happy)
            m_gotHeartPending = true;
        else if (m_spriteType)
            interruptAnimation("grumpy-thanks");
    }
    if (m_spriteType)
    {
        // Eating outranks the heart when both are pending in the same frame.
        if (m_eatingPending)
            interruptAnimation("eatingsweet");
        else if (m_gotHeartPending)
            interruptAnimation(m_face == CustomerFace::Grumpy ? "grumpy-gotheart" : "happy-gotheart");
    }
    if (m_hands)
        m_hands->SetVisible(IsVisible() && HandsShownOn(GetCurrentFrame()));
    // These flags are one-frame requests from FulfilRequest, AddPiece and OnCartFull; clearing
    // them makes each one play once.
    m_gotHeartPending = false;
    m_eatingPending = false;
    m_thanksPending = false;
}

void Customer::StepMood()
{
    switch (m_mood)
    {
    case CustomerMood::Blissed:
        // Bliss running out returns the customer to Patient with a fresh full deadline.
        SetPatient(1.0f);
        break;
    case CustomerMood::Patient:
        m_mood = CustomerMood::Impatient;
        // Added to the old deadline, not the clock. Example: deadline 20 and a draw of 8 make the
        // impatient phase end at 28.
        m_deadline += m_typeData->impatientTime.Random();
        m_impatientTimer = 0.0f;
        SetCartShake(true, ImpatientShakePeriod);
        PlayOnce("SFX_CustomerImpatient");
        break;
    case CustomerMood::Impatient:
        m_mood = CustomerMood::Panic;
        m_deadline += m_typeData->veryImpatientTime;
        SetCartShake(true, PanicShakePeriod);
        PlayOnce("SFX_CustomerPanic");
        break;
    case CustomerMood::Panic:
        Leave();
        break;
    default:
        break;
    }
}

void Customer::AddPatience(float multiplier)
{
    if (m_mood == CustomerMood::Leaving)
        return;
    // Above 1 the excess buys bliss: 1.5 gives SetBlissed(0.5), half a patientTime draw. From 0 up
    // to 1 it sets Patient, except while Blissed, so bliss is not cut short. Zero or less does
    // nothing.
    if (multiplier > 1.0f)
        SetBlissed(multiplier - 1.0f);
    else if (multiplier > 0.0f && m_mood != CustomerMood::Blissed)
        SetPatient(multiplier);
}

void Customer::SetBlissed(float multiplier)
{
    ExtendDeadline(CustomerMood::Blissed, multiplier);
}

void Customer::SetPatient(float multiplier)
{
    ExtendDeadline(CustomerMood::Patient, multiplier);
}

void Customer::ExtendDeadline(int mood, float multiplier)
{
    const float deadline = m_clock + multiplier * m_typeData->patientTime.Random();
    // A mood change replaces the deadline even when the new one is sooner; the same mood keeps the
    // later one. Example: clock 20, deadline 30 and a draw of 8 give 28, so 30 stays.
    if (m_mood != mood)
    {
        m_mood = mood;
        m_deadline = deadline;
    }
    else
    {
        m_deadline = std::max(m_deadline, deadline);
    }
    // Both moods reached here are calm, so any cart shake stops.
    SetCartShake(false, 0.0f);
}

void Customer::SetCartShake(bool on, float period)
{
    if (CustomerCart* cart = m_station ? m_station->GetCart() : nullptr)
        cart->SetShake(on, period);
}

std::string Customer::AnimationName(int mood, int face)
{
    // Indexed straight by mood value, so Blissed through Panic must be 0 to 3. Panic reuses the
    // impatient names: Panic with a happy face gives "impatient-happy".
    static const char* const Prefixes[] = {"blissed-", "patient-", "impatient-", "impatient-"};
    if (mood < CustomerMood::Blissed || mood > CustomerMood::Panic)
        return std::string();
    return std::string(Prefixes[mood]) + (face == CustomerFace::Happy ? "happy" : "grumpy");
}

void Customer::UpdateAnimation()
{
    if (m_mood != CustomerMood::Leaving && m_spriteType)
    {
        const std::string name = AnimationName(m_mood, m_face);
        setAnimation(name);
        // Panic plays the impatient animation at triple speed.
        if (m_mood == CustomerMood::Panic)
            if (const SpriteAnimation* animation = m_spriteType->FindAnimation(name))
                SetFps(animation->GetFps() * 3.0f);
    }
    if (m_eyes)
        m_eyes->SetVisible(m_mood == CustomerMood::Patient && m_face == CustomerFace::Grumpy);
    m_lastFace = m_face;
    m_lastMood = m_mood;
}

// Requests.

bool Customer::CanMakeRequest() const
{
    // Only one request at a time, and only while requests run, the customer stays and the tray has
    // an empty cell.
    if (m_requestsStopped || m_requestKind != RequestKind::None || m_mood == CustomerMood::Leaving)
        return false;
    CustomerTray* tray = m_station ? m_station->GetTray() : nullptr;
    return tray && tray->HasEmptyCell();
}

void Customer::TryRequest()
{
    if (!CanMakeRequest())
        return;
    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    // The chance depends on the level's ad count, or on 0 with no level. A miss waits a random gap
    // and tries again.
    const float chance = m_typeData->RequestChanceFor(level ? level->GetAdCount() : 0);
    if (Brantle::RandomUnitFloat() < chance)
        MakeRequest();
    else
        ScheduleNextTry();
}

Brantle::TaskStatus Customer::TryRequestTask()
{
    TryRequest();
    return Brantle::TaskFinished;
}

void Customer::ScheduleNextTry()
{
    // The gap's maximum is raised to its minimum when smaller, so the delay range is never
    // inverted.
    SetNamedTask(NewRequestTaskName(),
                 PrependRandomDelay(m_typeData->requestGap.min,
                                    std::max(m_typeData->requestGap.min, m_typeData->requestGap.max),
                                    new FunctionTask<Customer>(&Customer::TryRequestTask)));
}

bool Customer::ShapeFitsTray(int shape) const
{
    CustomerTray* tray = m_station ? m_station->GetTray() : nullptr;
    return tray && tray->ShapeFitsFreeCells(shape);
}

void Customer::MakeRequest()
{
    QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    if (!level || !m_station)
        return;
    int kind = Brantle::RandomUnitFloat() < m_typeData->objectRequestChance ? RequestKind::Object
                                                                            : RequestKind::Color;
    int columns = 0;
    int rows = 0;
    // The cart size goes to the level so the drawn item suits this cart.
    m_station->GetCartSize(columns, rows);
    int color = ShapeColor::Blue;
    int shape = ShapeType::Shape1x1;
    level->ChooseRequestItem(color, shape, columns, rows);
    if (kind == RequestKind::Object)
    {
        // Up to ObjectRequestDraws draws in total, counting the first, looking for a shape that
        // fits the free cells.
        for (int draw = 1; draw < ObjectRequestDraws && !ShapeFitsTray(shape); ++draw)
            level->ChooseRequestItem(color, shape, columns, rows);
        // Nothing drawn fits the free cells: ask for the colour instead.
        if (!ShapeFitsTray(shape))
            kind = RequestKind::Color;
    }
    m_requestKind = kind;
    m_requestColor = color;
    m_requestShape = shape;

    const float shown = m_typeData->requestTime.Random();
    const float fade = m_typeData->requestTimeFade;
    m_bubble = new CustomerRequestBubble(kind, color, shape);
    m_bubble->SetLocation(GetLocation() + BubbleOffset);
    // The bubble stays for shown seconds, then fades over fade. The expiry task fires only once
    // the fade is done.
    m_bubble->AddTask(Brantle::DelayTask(shown, new Brantle::AlphaTask(0.0f, fade)));
    AttachChild(m_bubble);
    AddToCurrentScreen(m_bubble);
    SetNamedTask(KillRequestTaskName(),
                 Brantle::DelayTask(shown + fade, new FunctionTask<Customer>(&Customer::ExpireRequestTask)));
    PlayOnce("SFX_RequestPopup");
    const Vector2<float> top = m_bubble->GetTopLeft() + Vector2<float>(m_bubble->GetWidth() / 2.0f, 0.0f);
    TutorialEventManager::Instance()->FireEventAt(TutorialEventType::ObjectRequest, top, 3);
}

Brantle::TaskStatus Customer::ExpireRequestTask()
{
    PlayOnce("SFX_RequestFade");
    OnRequestExpired();
    return Brantle::TaskFinished;
}

void Customer::RemoveBubble()
{
    // Does nothing without a bubble, so the callers may call it more than once.
    if (!m_bubble)
        return;
    DetachChild(m_bubble);
    m_bubble->Remove();
    m_bubble = nullptr;
}

void Customer::OnRequestExpired()
{
    m_requestKind = RequestKind::None;
    RemoveBubble();
    ScheduleNextTry();
}

void Customer::EndRequest()
{
    // The pending expiry is cancelled, so it cannot later end the next request.
    ClearNamedTask(KillRequestTaskName());
    OnRequestExpired();
}

void Customer::StopRequests()
{
    if (m_requestsStopped)
        return;
    // Both the pending try and the expiry are cancelled. Requests stay off until ResumeRequests,
    // which tries again at once.
    ClearNamedTask(NewRequestTaskName());
    ClearNamedTask(KillRequestTaskName());
    m_requestKind = RequestKind::None;
    RemoveBubble();
    m_requestsStopped = true;
}

void Customer::ResumeRequests()
{
    if (!m_requestsStopped)
        return;
    m_requestsStopped = false;
    TryRequest();
}

bool Customer::RequestMatches(const GamePiece& piece) const
{
    // Special goods such as sweets never answer a request. A wild colour answers a colour request
    // only by matching it, and never answers an object request.
    if (piece.IsSpecial())
        return false;
    switch (m_requestKind)
    {
    case RequestKind::Color:
        return piece.GetPieceColor() == m_requestColor;
    case RequestKind::Object:
        return piece.GetShape() == m_requestShape && piece.GetPieceColor() != ShapeColor::Wild;
    default:
        return false;
    }
}

bool Customer::RequestStillFits() const
{
    // Colour requests need no room, so they always still fit.
    return m_requestKind != RequestKind::Object || ShapeFitsTray(m_requestShape);
}

void Customer::FulfilRequest()
{
    if (m_requestKind == RequestKind::None)
        return;
    const bool object = m_requestKind == RequestKind::Object;
    // Pay and approval both depend on the request kind.
    const int dollars = object ? m_typeData->cartDollarIncreasePerObjectRequestFulfilled
                               : m_typeData->cartDollarIncreasePerColorRequestFulfilled;
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        if (auto* meter = dynamic_cast<ApprovalMeter*>(screen->FindObject(ApprovalMeter::MeterName())))
            meter->AddApproval(object ? m_typeData->approvalPerObjectRequestFulfilled
                                      : m_typeData->approvalPerColorRequestFulfilled);
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
    {
        level->AddDollars(dollars);
        level->AddFulfilledRequest();
    }
    PayRequest(dollars);
    // Without this flag the request stays open, so each further matching piece pays again.
    if (m_typeData->oneTimeRequestFlag)
        EndRequest();
    m_thanksPending = true;
    AddPatience(m_typeData->requestPatientTimeMultiplier);
    PlayOnce("SFX_RequestFulfilled");
}

void Customer::PayRequest(int dollars)
{
    // The badge goes at the bubble, or where a bubble would stand when there is none.
    const Vector2<float> bubbleAt = m_bubble ? m_bubble->GetLocation() : GetLocation() + BubbleOffset;
    auto* badge = new RequestFulfilledBadge;
    badge->SetLocation(bubbleAt);
    badge->m_followRemoval = false;
    AttachChild(badge);
    AddToCurrentScreen(badge);

    const Vector2<float> textAt = bubbleAt + DollarTextOffset;
    // The text sits just above the badge and is its child, so it goes with the badge.
    auto* text = new DollarText(badge->GetDepth() + DollarTextDepthStep, dollars, BigDigits, true);
    text->SetAlignment(AlignCentre, AlignCentre);
    text->SetLocation(textAt);
    badge->AttachChild(text);
    AddToCurrentScreen(text);

    // Without a level the dollars fly to the text's own position.
    Vector2<float> target = textAt;
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->GetDollarMeterTarget(target);
    // Every dollar signals this cue point on arrival, and the badge's fade waits on it.
    Brantle::CuePoint* arrived = Brantle::CuePoint::CreateAnonymousCuePoint();
    for (int i = 0; i < dollars; ++i)
    {
        auto* dollar = new FlyingDollar;
        dollar->SetAlignment(AlignCentre, AlignCentre);
        dollar->SetLocation(textAt);
        dollar->SetVisible(false);
        auto* flight = new Brantle::SerialTask;
        // Dollar i appears after DollarDelay * (i + 1): with three dollars they show at one, two
        // and three delays.
        flight->AddTask(
            Brantle::DelayTask(DollarDelay * static_cast<float>(i + 1), new Brantle::VisibleTask(true)));
        flight->AddTask(new Brantle::LocationTask(target, DollarFlight, -2.0f));
        flight->AddTask(new Brantle::VisibleTask(false));
        flight->AddTask(new FunctionTask<FlyingDollar>(&FlyingDollar::Arrive));
        flight->AddTask(new Brantle::CuePointTask(arrived));
        flight->AddTask(new Brantle::SelfDestructTask);
        dollar->AddTask(flight);
        badge->AttachChild(dollar);
        AddToCurrentScreen(dollar);
    }
    // The badge fades and destroys itself only after the cue point, taking its child text and
    // dollars with it.
    auto* fade = new Brantle::SerialTask;
    fade->AddTask(new Brantle::CuePointTask(arrived));
    fade->AddTask(new Brantle::AlphaTask(0.0f, BadgeFade));
    fade->AddTask(new Brantle::SelfDestructTask);
    badge->AddTask(fade);
}

void Customer::RescheduleAllRequests()
{
    // Every customer able to request gets a request now, and its pending timed try is cancelled
    // first.
    for (Customer* customer : CurrentRegistry())
        if (customer->CanMakeRequest())
        {
            customer->ClearNamedTask(NewRequestTaskName());
            customer->MakeRequest();
        }
}

void Customer::OnCartReady()
{
    // The ready-cart bonus is given once per customer.
    if (m_readyBonusGiven)
        return;
    m_readyBonusGiven = true;
    AddPatience(m_typeData->readyCartPatientTimeMultiplier);
}

void Customer::OnCartFull()
{
    // A full cart ends requests, adds patience and shows a heart.
    StopRequests();
    AddPatience(m_typeData->fullCartPatientTimeMultiplier);
    m_gotHeartPending = true;
}

void Customer::SetHappy(bool happy)
{
    m_face = happy ? CustomerFace::Happy : CustomerFace::Grumpy;
}

// Sweets.

bool Customer::CanAccept(GamePiece* piece)
{
    // Only sweets and super sweets are taken, and none once the customer is leaving.
    if (m_mood == CustomerMood::Leaving || !piece || !piece->IsSpecial())
        return false;
    return piece->GetSpecialKind() == SpecialGoodsType::Sweets ||
           piece->GetSpecialKind() == SpecialGoodsType::SuperSweets;
}

void Customer::AddPiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::AddPiece(piece, byPlayer);
    // The kind is read before RemoveFromPlay takes the piece out of play.
    const int kind = piece->GetSpecialKind();
    piece->RemoveFromPlay();
    if (kind == SpecialGoodsType::Sweets)
    {
        AddPatience(m_typeData->sweetPatientTimeMultiplier);
        m_eatingPending = true;
        PlayOnce("SFX_CustomerEatsSweet");
    }
    else if (kind == SpecialGoodsType::SuperSweets)
    {
        // Super sweets calm every customer in the registry that is not leaving, this one included,
        // with one sound for each.
        for (Customer* customer : CurrentRegistry())
        {
            if (customer->m_mood == CustomerMood::Leaving)
                continue;
            customer->AddPatience(customer->m_typeData->superSweetPatientTimeMultiplier);
            customer->m_eatingPending = true;
            PlayOnce("SFX_CustomerEatsSuperSweet");
        }
    }
}

void Customer::RemovePiece(GamePiece* piece, bool byPlayer)
{
    GamePieceContainer::RemovePiece(piece, byPlayer);
}

Vector2<float> Customer::GetLeavePoint() const
{
    return GetBounds().Centre() + LeaveOffset;
}

void Customer::Leave()
{
    // Requests stop first, and the leave point is taken while the bounds still stand. Leaving
    // makes AddPatience and CanAccept refuse. m_station is cleared before OnCustomerLeft, so later
    // calls such as SetCartShake no longer reach it. Remove comes last.
    StopRequests();
    const Vector2<float> leavePoint = GetLeavePoint();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::ImpatientCustomerLeaves, leavePoint);
    m_mood = CustomerMood::Leaving;
    SetCartShake(false, 0.0f);
    CustomerStation* station = m_station;
    m_station = nullptr;
    if (station)
        station->OnCustomerLeft(leavePoint);
    Remove();
}
} // namespace Quillbeck
