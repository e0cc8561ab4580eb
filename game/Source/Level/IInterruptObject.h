// What an interrupt overlay shows: Start puts the object into the overlay
// screen (which then owns it), Layout builds its parts once it is there.
#pragma once

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
class IInterruptObject
{
public:
    virtual ~IInterruptObject() = default;
    virtual void Start(Brantle::ApplicationMode* mode) = 0;
    virtual void Layout() {}
};
} // namespace Quillbeck
