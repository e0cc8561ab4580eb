/*
 * Builds a cart's price tag: a sprite with a centred dollar text child that follows the value, a
 * one-way switch to the big animation and digit set, one kept multiplier sign, and a burst of
 * flying dollars, each on its own serial task, that all signal one shared cue point on arrival.
 */
#include "Floor/PriceTag.h"

#include "Floor/CurrentScreen.h"
#include "Floor/FlyingDollar.h"
#include "Foundation/FunctionTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Level/DollarText.h"

namespace Quillbeck
{
namespace
{
// Image set indexes for the dollar text: small at construction, big after SetBig.
constexpr int SmallDigits = 0;
constexpr int BigDigits = 1;

} // namespace

PriceTag::PriceTag(int value) : AnimatedSpriteObject(Depth, "PriceTagSpriteType")
{
    if (GetSpriteType())
        setAnimation("default");
    m_text = AddToCurrentScreen(new DollarText(TextDepth, value, SmallDigits, true));
    m_text->SetAlignment(AlignCentre, AlignCentre);
    m_text->SetLocation(GetLocation() + Brantle::Vector2<float>(0.0f, -1.0f));
    AttachChild(m_text);
    SetValue(value);
}

Brantle::InternedName PriceTag::GetTypeName() const
{
    static const Brantle::InternedName name("PriceTag");
    return name;
}

void PriceTag::SetValue(int value)
{
    m_value = value;
    if (m_text)
        m_text->SetValue(value);
}

void PriceTag::SetBig()
{
    if (m_big)
        return;
    m_big = true;
    if (GetSpriteType())
        setAnimation("big");
    if (m_text)
        m_text->SetImageSet(BigDigits);
}

Brantle::TaskStatus PriceTag::SetBigTask()
{
    SetBig();
    return Brantle::TaskFinished;
}

void PriceTag::SetMultiplier(Brantle::Object* sign)
{
    // The old sign is removed only when a different one arrives, so passing the same sign twice
    // keeps it, and passing null removes it.
    if (m_multiplier && m_multiplier != sign)
        m_multiplier->Remove();
    m_multiplier = sign;
}

Brantle::CuePoint* PriceTag::SpawnFlyingDollars(int count, const Brantle::Vector2<float>& target)
{
    if (count <= 0)
        return nullptr;
    Brantle::CuePoint* arrived = Brantle::CuePoint::CreateAnonymousCuePoint();
    for (int i = 0; i < count; ++i)
    {
        auto* dollar = new FlyingDollar;
        dollar->SetAlignment(AlignCentre, AlignCentre);
        dollar->SetLocation(GetLocation());
        dollar->SetVisible(false);
        auto* flight = new Brantle::SerialTask;
        // Dollar i waits i * DollarSpacing before showing: the third (i = 2) appears at 0.3 s and
        // lands at 0.9 s.
        flight->AddTask(
            Brantle::DelayTask(DollarSpacing * static_cast<float>(i), new Brantle::VisibleTask(true)));
        flight->AddTask(new Brantle::LocationTask(target, DollarFlightSeconds, -2.0f));
        flight->AddTask(new Brantle::VisibleTask(false));
        flight->AddTask(new FunctionTask<FlyingDollar>(&FlyingDollar::Arrive));
        flight->AddTask(new Brantle::CuePointTask(arrived));
        flight->AddTask(new Brantle::SelfDestructTask);
        dollar->AddTask(flight);
        AttachChild(dollar);
        AddToCurrentScreen(dollar);
    }
    return arrived;
}

void PriceTag::DetachAll()
{
    // Dropped before the base detaches children, so a later SetValue or SetMultiplier leaves the
    // detached objects alone.
    m_text = nullptr;
    m_multiplier = nullptr;
    AnimatedSpriteObject::DetachAll();
}
} // namespace Quillbeck
