// The SDL output under the dummy and disk drivers: opening and failing,
// sync delivery off the audio thread, global pause, captured output and the
// reopening of a lost device.
#include "Platform/Audio/AudioDevice.h"
#include "../TempFolder.h"
#include "Base/Log.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/QuitSignalsBlockedScope.h"
#include "Support/ScopedEnvironment.h"
#include "Support/WaitFor.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace Brantle::Platform;
using namespace std::chrono_literals;

namespace
{
using Brantle::Testing::ScopedEnvironment;
using Brantle::Testing::WaitFor;

// Runs AudioDevice over an AudioMixer with SDL's audio driver picked through environment
// variables, which ScopedEnvironment sets per test. The tests cover a driver that cannot start,
// Open's argument checks and reopening after Close, and end callbacks delivered on a thread that
// is neither the mix thread nor the test thread. They also cover Pause and Start holding and
// resuming every position, the disk driver's captured output, and recovery after the output device
// is lost. The members are declared in order: the environment first, then the mixer, then the
// device that takes the mixer. Destruction runs in reverse, so the device goes before the mixer
// and the environment.
class AudioDeviceTest : public ::testing::Test
{
protected:
    // A quarter-second stereo 440 Hz tone, looped at the given volume, so the channel stays
    // Playing for as long as a test runs.
    AudioHandle LoopingTone(int volume)
    {
        auto file =
            TestSounds::Encode(TestSounds::kWav16, 44100, 2, TestSounds::Sine(440, 0.25, 44100, 2, 0.5f));
        AudioHandle sample = m_mixer.CreateSample(file.data(), file.size(), 1, SampleOverride::None);
        AudioHandle channel = m_mixer.GetSampleChannel(sample);
        m_mixer.SetChannelVolume(channel, volume);
        m_mixer.SetChannelLoop(channel, true);
        EXPECT_EQ(m_mixer.Play(channel, true), AudioError::None);
        return channel;
    }

    std::uint64_t Position(AudioHandle channel)
    {
        std::uint64_t frames = 0;
        m_mixer.GetChannelPosition(channel, frames);
        return frames;
    }

    ScopedEnvironment m_environment;
    AudioMixer m_mixer;
    // Initialised from m_mixer, which is declared earlier and so is already built.
    AudioDevice m_device{m_mixer};
};

TEST_F(AudioDeviceTest, DriverThatCannotStartFailsCleanly)
{
    // An unknown driver name makes Open fail with DriverUnavailable.
    m_environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    Brantle::Log::Capture log;
    EXPECT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::DriverUnavailable);
    EXPECT_EQ(GetLastAudioError(), AudioError::DriverUnavailable);
    EXPECT_FALSE(m_device.IsOpen());
    EXPECT_TRUE(log.Contains("Audio: cannot start the audio driver")) << log.Text();
    // After a failed Open, Pause and Start report NotInitialised instead of acting.
    EXPECT_EQ(m_device.Pause(), AudioError::NotInitialised);
    EXPECT_EQ(m_device.Start(), AudioError::NotInitialised);
    // With no driver started, the device count is 0.
    EXPECT_EQ(AudioDevice::GetDeviceCount(), 0);
    // Close is still called on a device that never opened.
    m_device.Close();
}

TEST_F(AudioDeviceTest, OpensOnceAndRefusesUnknownDeviceNumbers)
{
    // Device numbers 0, -2 and one past the count are refused; kAudioDefaultDevice is the accepted
    // way to ask for the default device.
    for (int device : {0, -2, AudioDevice::GetDeviceCount() + 1})
        EXPECT_EQ(m_device.Open(device), AudioError::InvalidArgument) << device;
    std::string description;
    // Looking up the description of number 0 fails too, matching Open's refusal of 0.
    EXPECT_FALSE(AudioDevice::GetDeviceDescription(0, description));
    ASSERT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::None);
    EXPECT_TRUE(m_device.IsOpen());
    EXPECT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::AlreadyInitialised);
    m_device.Close();
    EXPECT_FALSE(m_device.IsOpen());
    EXPECT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::None) << "reopens after Close";
}

TEST_F(AudioDeviceTest, EndSyncsRunOffTheAudioThread)
{
    // Shared between the test thread and the callback. calls is atomic because WaitFor reads it on
    // the test thread while the callback writes it on another thread.
    struct Seen
    {
        std::atomic<int> calls{0};
        // The threads of the first two calls, those made while playing: Close
        // delivers whatever fired after them on its caller's thread.
        std::thread::id threads[2];
        // Whether they block the quit signals, which belong to the main loop.
        bool quitSignalsBlocked[2] = {false, false};
        AudioMixer* mixer = nullptr;
        // Receives the sync handle, the channel handle and the user value given to SetEndSync,
        // which here is the address of seen.
        static void OnEnd(AudioHandle, AudioHandle channel, std::uint64_t user)
        {
            auto* seen = reinterpret_cast<Seen*>(user);
            // Only the first two calls are recorded, because later ones can arrive from Close on
            // the test thread, which the checks below would reject.
            if (const int call = seen->calls; call < 2)
            {
                seen->threads[call] = std::this_thread::get_id();
                seen->quitSignalsBlocked[call] = QuitSignalsBlockedScope::AreBlockedInThisThread();
            }
            // A callback may play again, as the sound manager does for repeating sounds.
            seen->mixer->Play(channel, true);
            // The count rises only after recording, so WaitFor sees 2 only once both slots are
            // filled.
            ++seen->calls;
        }
    } seen;
    seen.mixer = &m_mixer;
    ASSERT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::None);
    // 2000 mono frames last about 45 ms at 44100 Hz, so the end comes often; the callback replays
    // the sample each time.
    auto file = TestSounds::Wav16(std::vector<std::int16_t>(2000, 1000), 44100, 1);
    AudioHandle sample = m_mixer.CreateSample(file.data(), file.size(), 1, SampleOverride::None);
    AudioHandle channel = m_mixer.GetSampleChannel(sample);
    // false makes the sync repeating, so it fires at every end.
    m_mixer.SetEndSync(channel, false, &Seen::OnEnd, reinterpret_cast<std::uint64_t>(&seen));
    m_mixer.Play(channel, true);
    ASSERT_TRUE(WaitFor([&] { return seen.calls >= 2; }, 3s));
    m_device.Close();
    // The mix thread is known once the device has run, so comparing the recorded threads with it
    // means something.
    EXPECT_NE(m_mixer.GetMixThread(), std::thread::id());
    for (const std::thread::id thread : seen.threads)
    {
        EXPECT_NE(thread, m_mixer.GetMixThread());
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    // Both recorded callback threads must block the quit signals.
    EXPECT_TRUE(seen.quitSignalsBlocked[0] && seen.quitSignalsBlocked[1]);
}

TEST_F(AudioDeviceTest, PauseHoldsEveryChannelAndStartGoesOn)
{
    ASSERT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::None);
    AudioHandle channel = LoopingTone(100);
    std::uint64_t before = Position(channel);
    // Waits for the position to move, so the device is known to be pulling the mix before it is
    // paused.
    ASSERT_TRUE(WaitFor([&] { return Position(channel) != before; }, 2s));
    EXPECT_EQ(m_device.Pause(), AudioError::None);
    // A second Pause also returns None.
    EXPECT_EQ(m_device.Pause(), AudioError::None);
    std::uint64_t paused = Position(channel);
    // After 150 ms of pause an unchanged position shows that the device pulls nothing.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(Position(channel), paused);
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Playing) << "channels keep their state";
    EXPECT_EQ(m_device.Start(), AudioError::None);
    EXPECT_TRUE(WaitFor([&] { return Position(channel) != paused; }, 2s));
}

TEST_F(AudioDeviceTest, CapturedOutputIsSilentOnlyWhenMuted)
{
    TempFolder folder;
    struct Case
    {
        int volume;
        bool silent;
    };
    // Full volume must give a loud capture, and volume 0 an exactly silent one.
    for (Case c : {Case{100, false}, Case{0, true}})
    {
        // One file per case, so the second run does not read the first run's bytes.
        auto capture = folder.Path() / ("capture-" + std::to_string(c.volume) + ".raw");
        m_environment.Set("SDL_AUDIODRIVER", "disk");
        m_environment.Set("SDL_DISKAUDIOFILE", capture.string());
        // A fresh mixer and device per case, so each open picks up that case's disk file.
        AudioMixer mixer;
        AudioDevice device(mixer);
        ASSERT_EQ(device.Open(kAudioDefaultDevice), AudioError::None);
        auto file =
            TestSounds::Encode(TestSounds::kWav16, 44100, 2, TestSounds::Sine(440, 0.25, 44100, 2, 0.5f));
        AudioHandle sample = mixer.CreateSample(file.data(), file.size(), 1, SampleOverride::None);
        AudioHandle channel = mixer.GetSampleChannel(sample);
        mixer.SetChannelVolume(channel, c.volume);
        mixer.SetChannelLoop(channel, true);
        mixer.Play(channel, true);
        // 300 ms lets the disk driver write several buffers.
        std::this_thread::sleep_for(300ms);
        // The device is closed before the file is read.
        device.Close();

        std::string bytes = TempFolder::ReadAll(capture);
        // 16384 bytes is 4096 stereo frames of two 16-bit values each.
        ASSERT_GE(bytes.size(), 4u * 4096) << "the disk driver wrote the mix";
        // The capture holds raw interleaved 16-bit values, read in place; bytes.size() / 2 is
        // their count.
        const auto* values = reinterpret_cast<const std::int16_t*>(bytes.data());
        double rms = TestSounds::Rms(values, bytes.size() / 2);
        if (c.silent)
            EXPECT_EQ(rms, 0.0);
        else
            EXPECT_GT(rms, 5000.0);
    }
}

TEST_F(AudioDeviceTest, LostDeviceIsReopened)
{
    // Writing to /dev/full fails, so SDL drops the device after its first buffer.
    m_environment.Set("SDL_AUDIODRIVER", "disk");
    m_environment.Set("SDL_DISKAUDIOFILE", "/dev/full");
    Brantle::Log::Capture log;
    ASSERT_EQ(m_device.Open(kAudioDefaultDevice), AudioError::None);
    AudioHandle channel = LoopingTone(100);
    // Two reopens show that the loss is caught each time it happens, not only once.
    EXPECT_TRUE(WaitFor([&] { return m_device.GetReopenCount() >= 2; }, 5s));
    EXPECT_TRUE(m_device.IsOpen());
    // After the reopen the channel keeps its Playing state.
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Playing);
    m_device.Close();
    EXPECT_TRUE(log.Contains("Audio: output device lost, reopening the default device")) << log.Text();
    EXPECT_TRUE(log.Contains("Audio: reopened the default output device")) << log.Text();
}
} // namespace
