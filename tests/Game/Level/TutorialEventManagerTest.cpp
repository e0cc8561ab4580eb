/*
 * Tests the tutorial event manager's name table and its saved status for each profile, using a
 * fixture that provides profiles in a temporary user-data folder. Record builds the exact text the
 * manager is expected to save: the declaration, an enabled flag, and one event element per type in
 * type order with its seen flag. Tests write such records to a profile's record path, load them by
 * calling Init or switching profiles, then check the manager's flags. Where the manager rewrites
 * the record, they also check the file byte for byte.
 */
#include "Level/TutorialEventManager.h"

#include "Foundation/GameDefinitions.h"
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

using namespace Quillbeck;

namespace
{
void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    // Binary mode keeps "\r\n" exactly as given, so byte comparisons with ReadAll match on every
    // platform.
    std::ofstream(path, std::ios::binary) << content;
}

// The record with every event unseen but those listed.
std::string Record(bool enabled, const std::vector<int>& seen = {})
{
    // The "\r\n" line ends and one-space indent must match the manager's writer exactly, because
    // saved files are compared with this text.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TutorialEventStatus enabled=\"" +
                       std::string(enabled ? "1" : "0") + "\">\r\n";
    for (int type = 0; type < TutorialEventManager::EventTypeCount; ++type)
    {
        const bool isSeen = std::find(seen.begin(), seen.end(), type) != seen.end();
        text += " <event name=\"" + std::string(TutorialEventManager::GetEventName(type)) + "\" seen=\"" +
                (isSeen ? "1" : "0") + "\"/>\r\n";
    }
    return text + "</TutorialEventStatus>\r\n";
}

// Profiles in a temporary user-data folder, read through a real file system.
class TutorialEventManagerTest : public GameTest::ProfileFolderFixture
{
protected:
    static std::filesystem::path RecordPath(const Brantle::UserAccount* account)
    {
        return account->GetRecordPath(TutorialEventStatusRecordName);
    }
    // The manager itself is passed as the content of the current account's record.
    static void Save()
    {
        Brantle::GetCurrentUserAccount()->SaveRecordFile(TutorialEventStatusRecordName,
                                                         *TutorialEventManager::Instance());
    }
};
} // namespace

TEST_F(TutorialEventManagerTest, EventNamesRoundTrip)
{
    EXPECT_STREQ(TutorialEventManager::GetEventName(0), "ImpatientCustomerLeaves");
    EXPECT_STREQ(TutorialEventManager::GetEventName(33), "ClockStopReadyForPurchase");
    // Index 34 lies past the name table and yields nullptr.
    EXPECT_EQ(TutorialEventManager::GetEventName(34), nullptr);
    for (int type = 0; type < TutorialEventManager::EventTypeCount; ++type)
        EXPECT_EQ(TutorialEventManager::TutorialEventTypeFromName(TutorialEventManager::GetEventName(type)),
                  type);
    // Matching is case-sensitive: "cartfull" does not match "CartFull" (type 8 in later tests) and
    // yields 34, the same out-of-range value GetEventName rejects.
    EXPECT_EQ(TutorialEventManager::TutorialEventTypeFromName("cartfull"), 34);
}

TEST_F(TutorialEventManagerTest, NewProfileStartsWithEveryTutorialAndSavesThem)
{
    TutorialEventManager& manager = *TutorialEventManager::Instance();
    // This profile has no record yet, so Init starts with tutorials enabled, every event unseen
    // and each lastLevel at 0.
    manager.Init();
    EXPECT_TRUE(manager.IsActive());
    EXPECT_TRUE(manager.IsEnabled());
    for (int type = 0; type < TutorialEventManager::EventTypeCount; ++type)
    {
        EXPECT_FALSE(manager.GetEvent(type).seen) << type;
        EXPECT_EQ(manager.GetEvent(type).lastLevel, 0) << type;
    }
    Save();
    EXPECT_EQ(TempFolder::ReadAll(RecordPath(Brantle::GetCurrentUserAccount())), Record(true));
}

TEST_F(TutorialEventManagerTest, EachProfileGetsItsOwnStatus)
{
    TutorialEventManager& manager = *TutorialEventManager::Instance();
    manager.Init();
    Brantle::UserAccount* other = Brantle::CreateUserAccount(L"Other");
    ASSERT_NE(other, nullptr);
    // Written before the switch, so the switch loads it: tutorials off, events 8 and 33 seen.
    WriteFile(RecordPath(other), Record(false, {8, 33}));

    // The switch alone reloads the manager's state; Init is not called again.
    Brantle::SetCurrentUserAccount(L"Other");
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_TRUE(manager.GetEvent(8).seen);
    EXPECT_TRUE(manager.GetEvent(33).seen);
    EXPECT_FALSE(manager.GetEvent(9).seen);

    // Back to a profile without a record: everything shows again.
    Brantle::SetCurrentUserAccount(L"Player");
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_FALSE(manager.GetEvent(8).seen);
}

TEST_F(TutorialEventManagerTest, RecordWithoutEnabledSwitchesTutorialsOn)
{
    // No declaration, no enabled attribute and only CartFull listed: enabled defaults to on, and
    // unlisted events default to unseen.
    WriteFile(RecordPath(Brantle::GetCurrentUserAccount()),
              "<TutorialEventStatus><event name=\"CartFull\" seen=\"1\"/></TutorialEventStatus>");
    TutorialEventManager& manager = *TutorialEventManager::Instance();
    manager.Init();
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_TRUE(manager.GetEvent(8).seen);
    EXPECT_FALSE(manager.GetEvent(0).seen);
}

TEST_F(TutorialEventManagerTest, DamagedRecordIsReplaced)
{
    const struct
    {
        const char* record;
        const char* logged;
        bool enabled;
    } cases[] = {
        {"<TutorialEventStatus enabled=\"0\"><event name=\"CartFull\" seen=\"1\"/>"
         "<event name=\"Bogus\" seen=\"1\"/></TutorialEventStatus>",
         "(line 1): Unrecognized tutorial event type \"Bogus\"", false},
        {"<TutorialEventStatus><event name=\"CartFull\" seen=\"yes\"/></TutorialEventStatus>", "seen", true},
        {"<TutorialEventStatus><event", "Error reading file", true},
    };
    // For each damaged record, Init logs the problem, clears every seen flag and rewrites the
    // record in full. Only the first case keeps enabled off, because its attribute was read before
    // the bad event name.
    for (const auto& c : cases)
    {
        const std::filesystem::path path = RecordPath(Brantle::GetCurrentUserAccount());
        WriteFile(path, c.record);
        Brantle::Log::Capture log;
        TutorialEventManager::Instance()->Init();
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        // CartFull was marked seen in the first two records and still comes back unseen.
        EXPECT_FALSE(TutorialEventManager::Instance()->GetEvent(8).seen) << c.record;
        EXPECT_EQ(TempFolder::ReadAll(path), Record(c.enabled)) << c.record;
    }
}
