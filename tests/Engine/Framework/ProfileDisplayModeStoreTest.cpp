/*
 * Tests that the window's display mode is stored per user profile as a record under
 * ProfileDisplayModeStore::RecordKey. It is written on each change and read back both when the
 * window is made and when the current profile changes. The window is headless, and its display
 * calls go into the journal. Profiles live in the fixture's temporary save folder.
 */
#include "Framework/ProfileDisplayModeStore.h"

#include "Engine/Resources/SaveFolderFixture.h"
#include "WindowFakes.h"

#include "Platform/Debugger.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

using namespace FrameworkTest;

namespace
{
class ProfileDisplayModeStoreTest : public SaveFolderFixture
{
protected:
    // Tear-down runs in this order: the window first, then the user accounts, then the fixture's
    // folder.
    void TearDown() override
    {
        window.reset();
        ShutdownUserAccounts();
        SaveFolderFixture::TearDown();
    }

    // A headless window on the profiles' record.
    void MakeWindow()
    {
        window = std::make_unique<Window>(HeadlessBackend(script));
        window->Create();
        window->Show();
    }

    std::string Record(const UserAccount* account)
    {
        return ReadBytes(Path(std::filesystem::path(account->GetFolder()).filename().string()) /
                         "Brantle_Window.uad");
    }

    WindowTestApplication application;
    Journal journal;
    DisplayScript script{journal};
    std::unique_ptr<Window> window;
    // This is the mode used when there is no usable record: windowed if a debugger was attached at
    // start, fullscreen otherwise.
    const int defaultMode =
        Platform::WasDebuggerAttachedAtStart() ? DisplayModeWindowed : DisplayModeFullscreen;
};
} // namespace

TEST_F(ProfileDisplayModeStoreTest, TheWindowKeepsItsModeInEachProfile)
{
    InitUserAccounts(Folder());
    UserAccount* player = GetCurrentUserAccount();
    ASSERT_NE(player, nullptr);
    MakeWindow();
    EXPECT_EQ(window->GetDisplayMode(), defaultMode) << "a new profile has no record";

    window->SetDisplayMode(DisplayModeWindowed);
    // Each SetDisplayMode writes the four bytes of the mode to the profile's record at once.
    EXPECT_EQ(Record(player), std::string("\0\0\0\0", 4));
    window->SetDisplayMode(DisplayModeFullscreen);
    EXPECT_EQ(Record(player), std::string("\1\0\0\0", 4));

    // Another profile with its own record; switching applies it at once.
    UserAccount* second = CreateUserAccount(L"Second");
    ASSERT_NE(second, nullptr);
    const std::int32_t windowed = DisplayModeWindowed;
    ASSERT_TRUE(
        second->WriteRecord(ProfileDisplayModeStore::RecordKey, &windowed, "the display is not saved"));
    journal.lines.clear();
    // Switching to a profile applies its record right away, and the display is re-made in windowed
    // mode.
    SetCurrentUserAccount(L"Second");
    EXPECT_EQ(window->GetDisplayMode(), DisplayModeWindowed);
    EXPECT_TRUE(journal.Has("display.InitWindowed 800x600 3D"));

    // A record of the wrong size counts as none.
    ASSERT_TRUE(second->WriteRecordBytes(ProfileDisplayModeStore::RecordKey, "\0\0\0", 3,
                                         "the display is not saved"));
    SetCurrentUserAccount(L"Player");
    SetCurrentUserAccount(L"Second");
    EXPECT_EQ(window->GetDisplayMode(), defaultMode);
}

TEST_F(ProfileDisplayModeStoreTest, WithoutACurrentProfileNothingIsReadOrWritten)
{
    int mode = 7;
    // With no current profile, Load returns false and leaves the mode untouched, and Save writes
    // nothing, so a new window still gets the default.
    EXPECT_FALSE(ProfileDisplayModeStore::Get().Load(mode));
    EXPECT_EQ(mode, 7);
    ProfileDisplayModeStore::Get().Save(DisplayModeWindowed);
    MakeWindow();
    EXPECT_EQ(window->GetDisplayMode(), defaultMode);
}
