// Asks before deleting a profile, and deletes it on "OK".
#pragma once

#include "Screens/PlayerNameRoom.h"
#include "Screens/SlidingWindowMode.h"

#include <string>

namespace Quillbeck
{
class DeleteAccountMode : public SlidingWindowMode
{
public:
    explicit DeleteAccountMode(const std::wstring& profileName);

    // The name ("ProfileNameText", aligned as the layout says) stays within
    // the panel's picture ("Panel"). Loads the group; no limit when the layout
    // has no name text. Throws engine_error naming the layout when the name
    // text has no font or the panel or its picture is missing.
    static PlayerNameRoom GetPlayerNameRoom();

    const std::wstring& GetProfileName() const { return m_profileName; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    std::wstring m_profileName;
    bool m_leaving = false;
};
} // namespace Quillbeck
