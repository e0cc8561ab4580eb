// A marker in an interrupt overlay's database: while it is there, a press
// outside the overlay's target area and its controls does not close it.
#pragma once

#include "Framework/Object.h"

namespace Quillbeck
{
class CantClickAnywhereObject : public Brantle::Object
{
public:
    // "CantClickAnywhereObject".
    static Brantle::InternedName Name()
    {
        static const Brantle::InternedName name("CantClickAnywhereObject");
        return name;
    }
    Brantle::InternedName GetName() const override { return Name(); }
};
} // namespace Quillbeck
