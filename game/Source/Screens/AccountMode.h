// The profile list: up to ten profiles in rows, the current one highlighted.
// The player picks a row, makes a new profile, deletes the highlighted one,
// and leaves with "OK" (the highlighted profile becomes current) or "Cancel".
#pragma once

#include "Framework/ApplicationMode.h"
#include "Screens/PlayerNameRoom.h"

#include <string>

namespace Quillbeck
{
class AccountMode : public Brantle::ApplicationMode
{
public:
    static constexpr int RowCount = 10;
    static constexpr float RowHeight = 28.0f;
    // The list's click area.
    static constexpr float ListX = 247.0f;
    static constexpr float ListY = 148.0f;
    static constexpr float ListWidth = 242.0f;
    static constexpr float ListHeight = RowCount * RowHeight;
    // Where each row's name starts, and its font. The first row's name top:
    // an accented capital and a descender both stay inside the highlight's rim.
    static constexpr float NameX = 253.0f;
    static constexpr float NameY = 151.0f;
    static constexpr const char* NameFont = "Komika15";

    // A row's name ends within the list. Throws engine_error naming NameFont
    // when it is not loaded.
    static PlayerNameRoom GetPlayerNameRoom();

    AccountMode();

    // The profile NewAccountMode made: highlighted when this screen is next activated.
    void SetPendingName(const std::wstring& name) { m_pendingName = name; }
    int GetSelected() const { return m_selected; }

    void HandleMessage(const Brantle::Message& message) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Enter() override;
    void Activate() override;

private:
    void Refresh();

    int m_selected = -1;
    std::wstring m_pendingName;
    bool m_leaving = false;
};
} // namespace Quillbeck
