// The new-profile dialog: a name field, "OK" and "Cancel". Opened from the
// profile list (its owner), or without an owner on a first start, where the
// named profile replaces the one the start-up made and "Cancel" is off.
// The field takes at most MaxNameCharacters, and refuses a key that would
// make the name too wide for the room of any screen that shows it.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class AccountMode;

class NewAccountMode : public SlidingWindowMode
{
public:
    static constexpr int MaxNameCharacters = 12;

    explicit NewAccountMode(AccountMode* owner = nullptr);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
    void Activate() override;

private:
    // OK is on while the name field holds a name.
    void UpdateOkButton();
    void Confirm();

    AccountMode* m_owner;
    bool m_leaving = false;
};
} // namespace Quillbeck
