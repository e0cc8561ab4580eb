// The usual way into an interrupt overlay for an object T that derives from
// it: Start adds the T to the overlay's database (which owns it from then on)
// and then builds its parts with Layout.
#pragma once

#include "Framework/ApplicationMode.h"
#include "Level/IInterruptObject.h"

namespace Quillbeck
{
template <class T> class GameInterruptObject : public IInterruptObject
{
public:
    void Start(Brantle::ApplicationMode* mode) override
    {
        mode->AddObject(static_cast<T*>(this));
        Layout();
    }
};
} // namespace Quillbeck
