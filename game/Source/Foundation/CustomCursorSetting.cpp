/*
 * Keeps one process-wide choice between the system cursor and the game's cursor and ties it to the
 * current profile's record. Register adds LoadForCurrentProfile as an account-change listener.
 * That function either has the account load the record into the instance or applies the default.
 * Read parses the record and ends in Apply. Apply calls the window's cursor switch, stores the
 * choice and saves the record, which SaveStatus routes to Write.
 */
#include "Foundation/CustomCursorSetting.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"
#include "Foundation/XmlRecord.h"
#include "Foundation/XmlWriter.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

namespace Quillbeck
{
namespace
{
CustomCursorSetting::CursorSwitch& CursorSwitchHolder()
{
    // A function-local static exists from its first call, and it stays an empty function until
    // SetCursorSwitch fills it.
    static CustomCursorSetting::CursorSwitch cursorSwitch;
    return cursorSwitch;
}
} // namespace

CustomCursorSetting* CustomCursorSetting::Instance()
{
    static CustomCursorSetting instance;
    return &instance;
}

void CustomCursorSetting::SetCursorSwitch(CursorSwitch cursorSwitch)
{
    CursorSwitchHolder() = std::move(cursorSwitch);
}

void CustomCursorSetting::Register()
{
    // Registering twice would load every profile change twice.
    if (!m_registered)
    {
        m_registered = true;
        // The listener is a static function working on Instance(), so no object pointer has to be
        // kept with it.
        Brantle::AddAccountChangeListener(&CustomCursorSetting::LoadForCurrentProfile);
    }
    LoadForCurrentProfile();
}

void CustomCursorSetting::LoadForCurrentProfile()
{
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    if (account && account->HasRecord(RecordKey))
        account->LoadRecordFile(RecordKey, *Instance());
    else
        Instance()->SetDefault();
}

void CustomCursorSetting::SetDefault()
{
    Apply(false);
}

void CustomCursorSetting::Apply(bool use)
{
    // An empty std::function converts to false, so nothing is switched before the window installs
    // its switch. The argument is inverted because the switch takes useSystemCursor.
    if (const CursorSwitch& cursorSwitch = CursorSwitchHolder())
        cursorSwitch(!use);
    m_useCustomCursor = use;
    // Without a current profile the choice is kept in memory only.
    if (Brantle::UserAccount* account = Brantle::GetCurrentUserAccount())
        account->SaveRecordFile(RecordKey, *this);
}

void CustomCursorSetting::Read(const Brantle::FileSpec& spec)
{
    // On either caught error this stays false, so after SetDefault has applied and saved false,
    // Apply(false) runs a second time.
    bool useCustomCursor = false;
    try
    {
        XmlReader reader(spec);
        useCustomCursor = reader.GetRequiredAttribute<bool>(reader.GetRootNode(), "useCustomCursor");
    }
    catch (const FileReadException& error)
    {
        BRANTLE_LOG("CustomCursorSetting: %s; the record is reset to the system cursor\n", error.what());
        SetDefault();
    }
    catch (const FileOpenException& error)
    {
        // It was there a moment ago; treat it as damaged rather than stop the profile switch.
        BRANTLE_LOG("CustomCursorSetting: %s; the record is reset to the system cursor\n", error.what());
        SetDefault();
    }
    Apply(useCustomCursor);
}

void CustomCursorSetting::Write(const std::wstring& path, const std::wstring& extension) const
{
    XmlWriter writer(Brantle::ToUtf8(path + extension));
    writer.StartDocument();
    writer.StartElement("CursorData");
    writer.WriteAttribute<bool>("useCustomCursor", m_useCustomCursor);
    writer.EndElement();
    writer.EndDocument();
    writer.Save("the pointer setting is not saved");
}

void SaveStatus(const std::wstring& folder, const std::wstring& key, CustomCursorSetting& setting)
{
    // The base path has no extension; Write appends the account's record extension.
    setting.Write(GetXmlRecordBasePath(folder, key), Brantle::UserAccount::RecordExtension);
}

void LoadStatus(const std::wstring& folder, const std::wstring& key, CustomCursorSetting& setting)
{
    setting.Read(GetXmlRecordSpec(folder, key));
}
} // namespace Quillbeck
