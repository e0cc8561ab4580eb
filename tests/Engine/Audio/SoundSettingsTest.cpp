// The per-profile sound settings record "BASSSoundManager": defaults, the
// stored layout, damaged records and switching profiles.
#include "Audio/SoundSettings.h"
#include "SoundTestSupport.h"

#include "Engine/Platform/TempFolder.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace SoundTest;
namespace Manager = Brantle::BASSSoundManager;

namespace
{
// Builds a 20-byte record in the stored layout: master volume as a float at offset 0, effects
// volume at 4, the effects-muted byte at 8, music volume at 12 and the music-muted byte at 16.
// Bytes 9–11 and 17–19 stay zero. memcpy copies the floats in host byte order, so the expected
// file bytes are in that order too.
std::string RecordBytes(float master, float effects, std::uint8_t effectsMuted, float music,
                        std::uint8_t musicMuted)
{
    std::string bytes(20, '\0');
    std::memcpy(&bytes[0], &master, 4);
    std::memcpy(&bytes[4], &effects, 4);
    bytes[8] = static_cast<char>(effectsMuted);
    std::memcpy(&bytes[12], &music, 4);
    bytes[16] = static_cast<char>(musicMuted);
    return bytes;
}

class SoundSettingsTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        // The accounts live in this test's own temporary folder, so each test starts with no
        // stored sound record.
        InitUserAccounts(m_folder.Path().wstring());
    }
    void TearDown() override
    {
        // The sound manager is shut down here, before the accounts it reads its record from.
        SoundFixture::TearDown();
        ShutdownUserAccounts();
    }

    static std::filesystem::path RecordPath()
    {
        // The path follows the current account, so after SetCurrentUserAccount it names the other
        // profile's record.
        return std::filesystem::path(GetCurrentUserAccount()->GetRecordPath(SoundSettings::RecordKey));
    }
    static void WriteRecord(const std::string& bytes)
    {
        // Truncating matters: a shorter record must fully replace a longer one, or the "short"
        // case below would still read 20 bytes.
        std::ofstream(RecordPath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    struct Values
    {
        float master;
        float effects;
        bool effectsMuted;
        float music;
        bool musicMuted;
    };
    // Exact float comparison works because stored values round-trip bit for bit and clamped values
    // land on exact bounds.
    static void ExpectSettings(const Values& expected)
    {
        EXPECT_EQ(Manager::GetMasterVolume(), expected.master);
        EXPECT_EQ(Manager::GetEffectsVolume(), expected.effects);
        EXPECT_EQ(Manager::IsEffectsMuted(), expected.effectsMuted);
        EXPECT_EQ(Manager::GetMusicVolume(), expected.music);
        EXPECT_EQ(Manager::IsMusicMuted(), expected.musicMuted);
    }

    TempFolder m_folder;
};

TEST_F(SoundSettingsTest, AProfileWithoutTheRecordGetsTheDefaultsAndNoFileUntilAChange)
{
    StartWithoutOutput();
    ExpectSettings({100.0f, 0.5f, false, 0.5f, false});
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));

    // The first change creates the file holding the whole record, and both changes appear in it:
    // effects 0.25 and unmuted (0), music 0.5 and muted (1), master still 100.
    Manager::SetMusicMuted(true);
    Manager::SetEffectsVolume(0.25f);
    ASSERT_TRUE(std::filesystem::exists(RecordPath()));
    EXPECT_EQ(TempFolder::ReadAll(RecordPath()), RecordBytes(100.0f, 0.25f, 0, 0.5f, 1));
}

TEST_F(SoundSettingsTest, TheRecordIsReadAtStartAndOnEveryProfileChange)
{
    WriteRecord(RecordBytes(80.0f, 0.3f, 1, 0.9f, 0));
    StartWithoutOutput();
    ExpectSettings({80.0f, 0.3f, true, 0.9f, false});

    CreateUserAccount(L"Second");
    SetCurrentUserAccount(L"Second");
    // A new account has no record yet, so switching to it gives the defaults rather than keeping
    // the first profile's values.
    ExpectSettings({100.0f, 0.5f, false, 0.5f, false});
    // This writes Second's record because Second is current; switching away and back shows that
    // each switch rereads the new profile's file.
    WriteRecord(RecordBytes(10.0f, 1.0f, 0, 0.0f, 1));
    SetCurrentUserAccount(L"Player");
    ExpectSettings({80.0f, 0.3f, true, 0.9f, false});
    SetCurrentUserAccount(L"Second");
    ExpectSettings({10.0f, 1.0f, false, 0.0f, true});
}

TEST_F(SoundSettingsTest, ADamagedRecordGivesTheDefaultsAndOutOfRangeValuesAreClamped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Values defaults{100.0f, 0.5f, false, 0.5f, false};
    struct Case
    {
        const char* what;
        std::string bytes;
        Values expected;
    };
    // Only exactly 20 bytes are accepted, so 19, 21 and 0 bytes all give the defaults. A NaN or
    // infinite volume rejects the whole record instead of being clamped. In the last case 250
    // clamps to 100, 3 to 1 and -1 to 0, and any nonzero flag byte (7, 2) reads as muted.
    const Case cases[] = {
        {"short", RecordBytes(80.0f, 0.3f, 1, 0.9f, 0).substr(0, 19), defaults},
        {"long", RecordBytes(80.0f, 0.3f, 1, 0.9f, 0) + "x", defaults},
        {"empty", "", defaults},
        {"NaN master", RecordBytes(nan, 0.3f, 1, 0.9f, 0), defaults},
        {"infinite music", RecordBytes(80.0f, 0.3f, 1, infinity, 0), defaults},
        {"out of range", RecordBytes(250.0f, 3.0f, 7, -1.0f, 2), {100.0f, 1.0f, true, 0.0f, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteRecord(c.bytes);
        // LoadSettings rereads the current profile's record, so each case overwrites the file and
        // loads it again.
        Manager::LoadSettings();
        ExpectSettings(c.expected);
    }
}
} // namespace
