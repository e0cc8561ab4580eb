// The per-profile choice between the system mouse cursor and the game's own
// drawn cursor, kept in the current profile's XML record "CursorData":
//   <?xml version="1.0" encoding="UTF-8"?>
//   <CursorData useCustomCursor="0"/>      ("1": the game's cursor)
// Only the root's attribute counts when it is read; its name is not checked.
//
// After Register, every change of the current profile reloads the choice. A
// missing record gives the system cursor; a damaged one (malformed, or a value
// other than "0" and "1") is logged and replaced by the default. Every Apply
// saves the record, so each profile has one after its first load.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <functional>
#include <string>

namespace Brantle
{
class FileSpec;
}

namespace Quillbeck
{
class CustomCursorSetting
{
public:
    static constexpr const wchar_t* RecordKey = L"CursorData";

    static CustomCursorSetting* Instance();

    // Follows profile changes from now on and loads the current profile's choice.
    void Register();
    // Reads the current profile's record, or applies the default without one
    // (or without a current profile).
    static void LoadForCurrentProfile();
    // Apply(false).
    void SetDefault();
    // Switches the window to the game's cursor (true) or the system cursor
    // (false), stores the choice and saves it to the current profile. Throws
    // the writer's FileWriteException when libxml2 refuses to build the record;
    // a file that cannot be written is logged only.
    void Apply(bool use);
    bool GetUseCustomCursor() const { return m_useCustomCursor; }

    // Reads the record at spec and applies it (see above).
    void Read(const Brantle::FileSpec& spec);
    // Writes the record to path + extension.
    void Write(const std::wstring& path, const std::wstring& extension) const;

    // How Apply reaches the window: called with true for the system cursor,
    // false for the game's own. Until the window sets it, nothing is switched
    // (the window starts with the system cursor).
    using CursorSwitch = std::function<void(bool useSystemCursor)>;
    static void SetCursorSwitch(CursorSwitch cursorSwitch);

private:
    CustomCursorSetting() = default;

    bool m_useCustomCursor = false;
    bool m_registered = false;
};

// The profile record functions (see XmlRecord.h).
void SaveStatus(const std::wstring& folder, const std::wstring& key, CustomCursorSetting& setting);
void LoadStatus(const std::wstring& folder, const std::wstring& key, CustomCursorSetting& setting);
} // namespace Quillbeck
