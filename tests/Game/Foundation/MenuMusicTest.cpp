/*
 * Tests MenuMusic, the singleton that plays the menu tune: a repeated Play keeps the one channel,
 * Stop frees it, and Play starts again after a Stop or after the sound manager was restarted. The
 * fixture runs the sound manager without audio output and serves a generated second of silent WAV
 * and a resource file from memory.
 */
#include "Foundation/MenuMusic.h"

#include "Audio/BASSSoundManager.h"
#include "Audio/BASSSoundResourceFactory.h"
#include "Resources/ResourceManager.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Quillbeck;

namespace
{
// Writes the lowest bytes of value, least significant first, the byte order WAV headers use.
void Append(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A second of 16-bit mono silence as a WAV file.
std::string SilentWav()
{
    const std::uint32_t rate = 44100;
    // Two bytes per sample at 44100 samples make 88200 data bytes; the RIFF size adds the 36
    // header bytes that follow it.
    const std::uint32_t dataBytes = rate * 2;
    std::string wav = "RIFF";
    Append(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    Append(wav, 16, 4);
    Append(wav, 1, 2); // PCM
    Append(wav, 1, 2); // mono
    Append(wav, rate, 4);
    // Bytes per second, then two bytes per sample frame and 16 bits per sample.
    Append(wav, rate * 2, 4);
    Append(wav, 2, 2);
    Append(wav, 16, 2);
    wav += "data";
    Append(wav, dataBytes, 4);
    return wav + std::string(dataBytes, '\0');
}

// The sound manager without output and the game's "sound" factory over an
// in-memory file system.
class MenuMusicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"sound", new Brantle::BASSSoundResourceFactory());
        Brantle::BASSSoundManager::InitWithoutOutput();
    }
    void TearDown() override
    {
        // The tune is stopped while the sound manager still runs; the resource manager is
        // destroyed so each test sets up a fresh one.
        MenuMusic::Instance()->Stop();
        Brantle::BASSSoundManager::Shutdown();
        Brantle::ResourceManager::Destroy();
    }

    void LoadTune()
    {
        m_files.AddFile(L"MenuTune.wav", SilentWav());
        m_files.AddFile(
            L"Menu.xml",
            "<resources><sound name=\"MUS_MenuMusic\" src=\"MenuTune\" type=\"music\"/></resources>");
        Brantle::ResourceManager::Instance()->Load(L"Menu", nullptr);
    }

    static int BusyChannels()
    {
        int busy = 0;
        // Counts the manager's channel slots in use; the tests expect the tune to take exactly
        // one.
        for (int slot = 0; slot < Brantle::BASSSoundManager::ChannelCount; ++slot)
            busy += Brantle::BASSSoundManager::IsChannelBusy(slot) ? 1 : 0;
        return busy;
    }

    Brantle::Testing::MemoryFileSystem m_files;
};
} // namespace

TEST_F(MenuMusicTest, PlaysOnceAcrossScreensAndAgainAfterStop)
{
    MenuMusic& music = *MenuMusic::Instance();
    // Without the tune nothing plays, and the next call tries again.
    music.Play();
    EXPECT_EQ(music.GetChannel(), -1);

    LoadTune();
    music.Play();
    const int slot = music.GetChannel();
    ASSERT_GE(slot, 0);
    // The handle is kept to show that playing after Stop opens a new channel.
    const Brantle::Platform::AudioHandle channel = Brantle::BASSSoundManager::GetChannelInfo(slot).channel;
    music.Play(); // the next menu screen
    music.Play();
    EXPECT_EQ(music.GetChannel(), slot);
    EXPECT_EQ(BusyChannels(), 1);

    music.Stop();
    EXPECT_EQ(music.GetChannel(), -1);
    EXPECT_EQ(BusyChannels(), 0);
    music.Stop();

    music.Play();
    ASSERT_GE(music.GetChannel(), 0);
    EXPECT_NE(Brantle::BASSSoundManager::GetChannelInfo(music.GetChannel()).channel, channel);
    EXPECT_EQ(BusyChannels(), 1);
}

TEST_F(MenuMusicTest, StartsAgainAfterTheSoundManagerWasRestarted)
{
    MenuMusic& music = *MenuMusic::Instance();
    LoadTune();
    music.Play();
    ASSERT_GE(music.GetChannel(), 0);
    // Restarting frees every channel, so the slot MenuMusic still holds no longer plays.
    Brantle::BASSSoundManager::Shutdown();
    Brantle::BASSSoundManager::InitWithoutOutput();
    EXPECT_EQ(BusyChannels(), 0);

    music.Play();
    ASSERT_GE(music.GetChannel(), 0);
    EXPECT_EQ(BusyChannels(), 1) << "the tune plays again";
}
