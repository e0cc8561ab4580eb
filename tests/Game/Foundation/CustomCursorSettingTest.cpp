/*
 * Tests that the custom-cursor choice is stored in a per-profile XML record, applied through a
 * cursor switch and reset to the system cursor when the record is damaged. The fixture works in a
 * temporary profile folder. It installs a switch that records each call's useSystemCursor flag in
 * m_systemCursor, and it removes the switch in TearDown.
 */
#include "Foundation/CustomCursorSetting.h"

#include "Foundation/XmlReader.h"
#include "Game/ProfileFolderFixture.h"

#include "Base/Log.h"
#include "Engine/Platform/TempFolder.h"
#include "Platform/FileSystem.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace Quillbeck;

namespace
{
// Records are compared byte for byte, including the declaration and CRLF line ends; "0" is the
// system cursor and "1" the custom one.
const std::string DefaultRecord = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "<CursorData useCustomCursor=\"0\"/>\r\n";
const std::string CustomRecord = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<CursorData useCustomCursor=\"1\"/>\r\n";

// Profiles in a temporary user-data folder, read through a real file system.
class CustomCursorSettingTest : public GameTest::ProfileFolderFixture
{
protected:
    void SetUp() override
    {
        ProfileFolderFixture::SetUp();
        // The switch is told whether to use the system cursor, the opposite of the custom choice.
        CustomCursorSetting::SetCursorSwitch([this](bool useSystemCursor)
                                             { m_systemCursor.push_back(useSystemCursor); });
    }

    void TearDown() override
    {
        CustomCursorSetting::SetCursorSwitch(nullptr);
        ProfileFolderFixture::TearDown();
    }

    static std::filesystem::path RecordPath()
    {
        return Brantle::GetCurrentUserAccount()->GetRecordPath(CustomCursorSetting::RecordKey);
    }
    static std::string Record() { return TempFolder::ReadAll(RecordPath()); }

    std::vector<bool> m_systemCursor;
};
} // namespace

TEST_F(CustomCursorSettingTest, NewProfileGetsTheSystemCursorAndARecord)
{
    CustomCursorSetting& setting = *CustomCursorSetting::Instance();
    // The singleton keeps its choice between tests, so it is set to custom first; with the record
    // removed, Register must switch back and write the default.
    setting.Apply(true); // whatever an earlier profile chose
    ASSERT_FALSE(Brantle::GetCurrentUserAccount()->IsInMemory());
    std::filesystem::remove(RecordPath());
    m_systemCursor.clear();

    setting.Register();
    EXPECT_FALSE(setting.GetUseCustomCursor());
    EXPECT_EQ(m_systemCursor, std::vector<bool>{true});
    EXPECT_EQ(Record(), DefaultRecord);
}

TEST_F(CustomCursorSettingTest, ChoiceIsSavedAndFollowsTheProfile)
{
    CustomCursorSetting& setting = *CustomCursorSetting::Instance();
    setting.Register();
    setting.Apply(true);
    EXPECT_EQ(m_systemCursor.back(), false);
    EXPECT_EQ(Record(), CustomRecord);

    // Changing profile reloads the choice. The new profile gets the default and a new record, and
    // returning to "Player" restores custom from its record.
    ASSERT_NE(Brantle::CreateUserAccount(L"Second"), nullptr);
    Brantle::SetCurrentUserAccount(L"Second");
    EXPECT_FALSE(setting.GetUseCustomCursor());
    EXPECT_EQ(m_systemCursor.back(), true);
    EXPECT_EQ(Record(), DefaultRecord);

    Brantle::SetCurrentUserAccount(L"Player");
    EXPECT_TRUE(setting.GetUseCustomCursor());
    EXPECT_EQ(m_systemCursor.back(), false);
    EXPECT_EQ(Record(), CustomRecord);
}

// A damaged record falls back to the system cursor and is written again.
TEST_F(CustomCursorSettingTest, DamagedRecordsAreReset)
{
    CustomCursorSetting& setting = *CustomCursorSetting::Instance();
    const struct
    {
        const char* content;
        bool custom;       // the choice read
        const char* error; // what the log says, "" for none
    } cases[] = {
        {"<CursorData useCustomCursor=\"true\"/>", false,
         "CustomCursorSetting: (0) Error reading file \"CursorData\" (line 1): couldn't convert attribute "
         "\"useCustomCursor\" to the correct type (bool); the record is reset to the system cursor"},
        {"<CursorData/>", false,
         "couldn't read required attribute \"useCustomCursor\" (attribute does not exist)"},
        {"<CursorData useCustomCursor=\"1\"", false,
         "(0) Error reading file \"CursorData\": libxml++ error ("},
        {"", false, "(0) Error reading file \"CursorData\": "},
        {"<Other useCustomCursor=\"1\"/>", true, ""}, // the root's name is not checked
    };
    for (const auto& c : cases)
    {
        // Set to the opposite of the expected choice, so a load that changed nothing fails the
        // checks.
        setting.Apply(!c.custom);
        TempFolder::ReadAll(RecordPath()); // exists
        {
            // The temporary stream is flushed and closed at the end of this statement, before the
            // load reads the file.
            std::ofstream(RecordPath(), std::ios::binary | std::ios::trunc) << c.content;
        }
        Brantle::Log::Capture log;
        CustomCursorSetting::LoadForCurrentProfile();
        EXPECT_EQ(setting.GetUseCustomCursor(), c.custom) << c.content;
        EXPECT_EQ(m_systemCursor.back(), !c.custom) << c.content;
        EXPECT_EQ(Record(), c.custom ? CustomRecord : DefaultRecord) << c.content;
        // An empty error means the load must log nothing, as for the record whose root has another
        // name.
        if (*c.error)
            EXPECT_TRUE(log.Contains(c.error)) << log.Text();
        else
            EXPECT_EQ(log.Text(), "");
    }
}
