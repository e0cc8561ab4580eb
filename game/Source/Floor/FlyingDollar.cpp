/*
 * A dollar sprite that, when its Arrive task step runs, credits the current screen's dollar meter.
 */
#include "Floor/FlyingDollar.h"

#include "Framework/ObjectDatabase.h"
#include "Level/DollarMeter.h"

namespace Quillbeck
{
FlyingDollar::FlyingDollar() : AnimatedSpriteObject(Depth, "FlyingDollarSpriteType")
{
    // Frame 0 is set only when the sprite type was found.
    if (GetSpriteType())
        SetFrame(0);
}

Brantle::TaskStatus FlyingDollar::Arrive()
{
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        if (auto* meter = dynamic_cast<DollarMeter*>(screen->FindObject(DollarMeter::MeterName())))
            meter->OnDollarArrived();
    // It always finishes, so it runs once as the last step of the flight.
    return Brantle::TaskFinished;
}

Brantle::InternedName FlyingDollar::GetTypeName() const
{
    static const Brantle::InternedName name("FlyingDollar");
    return name;
}
} // namespace Quillbeck
