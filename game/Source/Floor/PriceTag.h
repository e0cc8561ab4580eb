// The price tag on a customer's cart: the cart's base price in small digits,
// a big look once the cart is full or rung up, the multiplier sign it was
// last given, and at ring-up the stream of flying dollars to the dollar meter.
//
// UI thread; an attached child of the station's tag holder.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/TaskStatus.h"

namespace Brantle
{
class CuePoint;
class Object;
} // namespace Brantle

namespace Quillbeck
{
class DollarText;

class PriceTag : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 10.1f;
    static constexpr float TextDepth = 10.11f;
    // Seconds between two dollars leaving the tag, and each one's flight.
    static constexpr float DollarSpacing = 0.15f;
    static constexpr float DollarFlightSeconds = 0.6f;

    explicit PriceTag(int value);

    Brantle::InternedName GetTypeName() const override;

    void SetValue(int value);
    int GetValue() const { return m_value; }
    // Once: the big look and the big digits.
    void SetBig();
    Brantle::TaskStatus SetBigTask();
    bool IsBig() const { return m_big; }
    // Removes the sign given before (if any) and keeps this one.
    void SetMultiplier(Brantle::Object* sign);
    Brantle::Object* GetMultiplier() const { return m_multiplier; }
    DollarText* GetText() const { return m_text; }

    // count dollars fly from the tag to target, one every DollarSpacing
    // seconds; each is counted by the dollar meter as it arrives. The cue
    // point fires once all of them have arrived (at once for none).
    Brantle::CuePoint* SpawnFlyingDollars(int count, const Brantle::Vector2<float>& target);

    void DetachAll() override;

private:
    DollarText* m_text = nullptr;
    Brantle::Object* m_multiplier = nullptr;
    int m_value = 0;
    bool m_big = false;
};
} // namespace Quillbeck
