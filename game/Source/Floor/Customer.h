// A customer: the shopper behind the cart of a customer station. Her patience
// runs down through blissed, patient, impatient and panic; then she leaves and
// the station counts a mistake. Now and then she asks for a colour or a shape
// in a bubble; a matching good dropped into her cart pays at once. Sweets
// dropped on her (or her cart) buy patience, a super sweet for everyone.
//
// - Patience is never shortened: a grant only moves the deadline later, and
//   a blissed customer is not made merely patient.
// - Requests: a try draws against the type's chance for the ads on the floor;
//   a change of the ad count asks at once (RescheduleAllRequests). An object
//   request only asks for a shape that fits the tray's free cells; after a
//   bounded number of draws it asks for a colour instead.
// - Hands, eyes and the bubble are attached children (the customer herself is
//   a child of the station's cart); a met request's badge outlives her until
//   its dollars have arrived.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/GamePieceContainer.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/HeldObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class CustomerHands;
class CustomerRequestBubble;
class CustomerStation;
class GamePiece;
struct CustomerTypeData;

namespace CustomerMood
{
enum
{
    Blissed,
    Patient,
    Impatient,
    Panic,
    Leaving
};
}

namespace CustomerFace
{
enum
{
    Happy,
    Grumpy
};
}

namespace RequestKind
{
enum
{
    None,
    Color,
    Object
};
}

class Customer : public AnimatedSpriteObject, public GamePieceContainer, public HeldObject<Customer>
{
public:
    static constexpr float Depth = 1.05f;
    // How often an object request is drawn again to fit the free cells.
    static constexpr int ObjectRequestDraws = 32;
    static constexpr float ImpatientShakePeriod = 0.2f;
    static constexpr float PanicShakePeriod = 0.05f;
    static constexpr float DollarDelay = 0.15f;
    static constexpr float DollarFlight = 0.6f;

    Customer(SpriteType* body, const CustomerTypeData* typeData, CustomerHands* hands,
             AnimatedSpriteObject* eyes, CustomerStation* station);
    ~Customer() override;

    using HeldObject<Customer>::CurrentRegistry;
    using Brantle::BoundsComponent::Contains;
    using GamePieceContainer::Contains;

    Brantle::InternedName GetTypeName() const override;
    void Update(float dt) override;

    void AddPatience(float multiplier);

    bool CanMakeRequest() const;
    void TryRequest();
    void MakeRequest();
    void OnRequestExpired();
    void EndRequest();
    void StopRequests();
    void ResumeRequests();

    // Called by the tray, in this order, for a piece dropped into the cart.
    bool RequestMatches(const GamePiece& piece) const;
    bool RequestStillFits() const;
    void FulfilRequest();

    void OnCartReady();
    void OnCartFull();
    void SetHappy(bool happy);

    // Every customer of the current screen that may ask asks at once.
    static void RescheduleAllRequests();

    // Sweets only.
    bool CanAccept(GamePiece* piece) override;
    void AddPiece(GamePiece* piece, bool byPlayer) override;
    void RemovePiece(GamePiece* piece, bool byPlayer) override;

    Brantle::Vector2<float> GetLeavePoint() const;
    void Leave();

    const CustomerTypeData* GetTypeData() const { return m_typeData; }
    CustomerStation* GetStation() const { return m_station; }
    CustomerHands* GetHands() const { return m_hands; }
    AnimatedSpriteObject* GetEyes() const { return m_eyes; }
    CustomerRequestBubble* GetBubble() const { return m_bubble; }
    int GetMood() const { return m_mood; }
    int GetFace() const { return m_face; }
    float GetClock() const { return m_clock; }
    float GetDeadline() const { return m_deadline; }
    int GetRequestKind() const { return m_requestKind; }
    int GetRequestColor() const { return m_requestColor; }
    int GetRequestShape() const { return m_requestShape; }
    bool AreRequestsStopped() const { return m_requestsStopped; }

    // The animation name of a mood and face ("patient-grumpy"); empty for leaving.
    static std::string AnimationName(int mood, int face);

private:
    void SetBlissed(float multiplier);
    void SetPatient(float multiplier);
    void ExtendDeadline(int mood, float multiplier);
    void StepMood();
    void UpdateAnimation();
    void SetCartShake(bool on, float period);
    bool ShapeFitsTray(int shape) const;
    // Called as the body of a task.
    Brantle::TaskStatus TryRequestTask();
    Brantle::TaskStatus ExpireRequestTask();
    void ScheduleNextTry();
    void RemoveBubble();
    void PayRequest(int dollars);

    const CustomerTypeData* m_typeData;
    CustomerHands* m_hands;
    AnimatedSpriteObject* m_eyes;
    CustomerStation* m_station;
    float m_clock = 0.0f;
    int m_face;
    int m_mood;
    int m_lastFace = -1;
    int m_lastMood = -1;
    bool m_gotHeartPending = false;
    bool m_eatingPending = false;
    bool m_thanksPending = false;
    float m_deadline = 0.0f;
    float m_impatientTimer = 0.0f;
    CustomerRequestBubble* m_bubble = nullptr;
    int m_requestKind;
    int m_requestColor = 0;
    int m_requestShape = 0;
    bool m_readyBonusGiven = false;
    bool m_requestsStopped = false;
    bool m_firstTryPending = true;
    bool m_impatientEventFired = false;
};
} // namespace Quillbeck
