// Shared pieces of the sound tests: resource groups of sound files made at test
// time in an in-memory file system, the sound manager started without output
// (the test mixes by hand), and a way to change environment variables for one
// test.
#pragma once

#include "Audio/BASSRandomSoundResourceFactory.h"
#include "Audio/BASSSound.h"
#include "Audio/BASSSoundManager.h"
#include "Audio/BASSSoundResourceFactory.h"
#include "Engine/Platform/Audio/TestSounds.h"
#include "Platform/Audio/AudioMixer.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Support/MemoryFileSystem.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace SoundTest
{
using namespace Brantle;
using Platform::AudioHandle;
using Testing::ScopedEnvironment;

inline std::string AsString(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A mono 16-bit WAV tone of the given length at the output rate, so one mixed
// frame is one frame of the sound.
inline std::string ToneWav(double seconds, int format = TestSounds::kWav16)
{
    return AsString(TestSounds::Encode(format, 44100, 1, TestSounds::Sine(440, seconds, 44100, 1, 0.5f)));
}

// The game's sound factories over an in-memory file system. The manager is
// started without output by StartWithoutOutput (or by the test itself) and
// shut down before the resources are freed, as the application does.
class SoundFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResourceManager* manager = ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"sound", new BASSSoundResourceFactory());
        manager->RegisterFactory(L"randomsound", new BASSRandomSoundResourceFactory());
    }

    void TearDown() override
    {
        BASSSoundManager::Shutdown();
        ResourceManager::Destroy();
    }

    static void StartWithoutOutput() { BASSSoundManager::InitWithoutOutput(); }

    void AddFile(const std::wstring& name, std::string content) { m_files.AddFile(name, std::move(content)); }

    // Writes the group file and loads it.
    void LoadGroup(const std::wstring& group, const std::string& body)
    {
        m_files.AddFile(group + L".xml", "<resources>\n" + body + "\n</resources>\n");
        ResourceManager::Instance()->Load(group.c_str(), nullptr);
    }

    static BASSSound* SoundNamed(const char* name) { return ResourcePtr<BASSSound>(name).Get(); }

    static Platform::AudioMixer& Mixer() { return BASSSoundManager::GetMixer(); }

    // Mixes frames of output by hand, as the audio thread would.
    static void Mix(std::size_t frames)
    {
        std::vector<std::int16_t> out(2 * frames);
        Mixer().Mix(out.data(), frames);
    }

    static AudioHandle ChannelOf(int slot) { return BASSSoundManager::GetChannelInfo(slot).channel; }
    // The volume the mixer was given for the slot's channel.
    static int MixerVolume(int slot) { return Mixer().GetChannelVolume(ChannelOf(slot)); }
    static std::uint64_t Position(int slot)
    {
        std::uint64_t frames = 0;
        Mixer().GetChannelPosition(ChannelOf(slot), frames);
        return frames;
    }

    Testing::MemoryFileSystem m_files;
};
} // namespace SoundTest
