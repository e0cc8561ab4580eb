// Asks before deleting a profile, and deletes it on "OK".
#pragma once

#include "Screens/SlidingWindowMode.h"

#include <string>

namespace Quillbeck
{
class DeleteAccountMode : public SlidingWindowMode
{
public:
    explicit DeleteAccountMode(const std::wstring& profileName);

    const std::wstring& GetProfileName() const { return m_profileName; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    std::wstring m_profileName;
    bool m_leaving = false;
};
} // namespace Quillbeck
