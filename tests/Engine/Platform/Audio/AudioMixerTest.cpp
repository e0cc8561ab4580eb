// The mixer core driven directly: arithmetic, channel notions and syncs.
#include "Platform/Audio/AudioMixer.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace Brantle::Platform;

namespace
{
// Drives AudioMixer::Mix directly, with no device, and reads its interleaved stereo 16-bit output.
// The tests check volume and clamping, saturating sums, stereo sides, ending, looping, pause and
// restart, rate conversion, caps on simultaneous plays, streams, freeing, end syncs and argument
// checks. The fixture builds WAV samples holding exact values through TestSounds::Wav16, so
// outputs can be compared value by value. A ramp 0, step, 2·step and so on makes the position
// readable from each output value. Start takes a channel from a sample, sets volume and loop and
// plays from the beginning. AudioMixerSyncTest adds a SyncLog, because end callbacks are queued by
// Mix and run only by DeliverSyncs.
class AudioMixerTest : public ::testing::Test
{
protected:
    // A sample holding exactly these 16-bit values.
    AudioHandle MakeSample(const std::vector<std::int16_t>& values, int channels, int rate = 44100,
                           int maxPlays = 4, SampleOverride override = SampleOverride::None)
    {
        auto file = TestSounds::Wav16(values, rate, channels);
        // maxPlays caps how many channels one sample hands out at once; the tests use 1, 3 and the
        // default 4.
        AudioHandle sample = m_mixer.CreateSample(file.data(), file.size(), maxPlays, override);
        EXPECT_NE(sample, 0u) << DescribeAudioError(GetLastAudioError());
        return sample;
    }

    // A mono ramp 0, step, 2 step, ...
    AudioHandle MakeRamp(int frames, int step = 1, int rate = 44100)
    {
        std::vector<std::int16_t> values(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i * step);
        return MakeSample(values, 1, rate);
    }

    AudioHandle Start(AudioHandle sample, int volume = 100, bool loop = false)
    {
        AudioHandle channel = m_mixer.GetSampleChannel(sample);
        EXPECT_NE(channel, 0u);
        EXPECT_EQ(m_mixer.SetChannelVolume(channel, volume), AudioError::None);
        EXPECT_EQ(m_mixer.SetChannelLoop(channel, loop), AudioError::None);
        // Play with true starts from the first frame, so Start also restarts a channel that has
        // already run.
        EXPECT_EQ(m_mixer.Play(channel, true), AudioError::None);
        return channel;
    }

    std::vector<std::int16_t> Mix(std::size_t frames)
    {
        // Two values per frame, because output is always stereo.
        std::vector<std::int16_t> out(frames * 2);
        m_mixer.Mix(out.data(), frames);
        return out;
    }

    // The left side of mixed output.
    std::vector<std::int16_t> MixLeft(std::size_t frames)
    {
        auto out = Mix(frames);
        std::vector<std::int16_t> left(frames);
        for (std::size_t i = 0; i < frames; ++i)
            left[i] = out[2 * i];
        return left;
    }

    std::uint64_t Position(AudioHandle channel)
    {
        std::uint64_t frames = 0;
        EXPECT_EQ(m_mixer.GetChannelPosition(channel, frames), AudioError::None);
        return frames;
    }

    AudioMixer m_mixer;
};

// Records end-sync calls in order. The callback is a plain function, so it reaches the log through
// the static s_current, which AudioMixerSyncTest points at its own log for the length of each
// test.
struct SyncLog
{
    struct Call
    {
        AudioHandle sync;
        AudioHandle channel;
        std::uint64_t user;
    };
    std::vector<Call> calls;

    static void Record(AudioHandle sync, AudioHandle channel, std::uint64_t user)
    {
        // s_current must be set whenever a callback runs.
        s_current->calls.push_back({sync, channel, user});
    }
    static SyncLog* s_current;
};
SyncLog* SyncLog::s_current = nullptr;

class AudioMixerSyncTest : public AudioMixerTest
{
protected:
    AudioMixerSyncTest() { SyncLog::s_current = &m_log; }
    // Cleared on teardown, so no later callback writes into a destroyed log.
    ~AudioMixerSyncTest() override { SyncLog::s_current = nullptr; }
    SyncLog m_log;
};

TEST_F(AudioMixerTest, VolumeScalesLinearlyAndIsClamped)
{
    // 2048 stereo values are 1024 frames, more than the 16 mixed per case.
    AudioHandle sample = MakeSample(std::vector<std::int16_t>(2048, 10000), 2);
    struct Case
    {
        int volume;
        int stored;
        std::int16_t output;
    };
    // Output is value × volume / 100, so volume 33 gives 3300. A volume of 150 is stored as 100
    // and -20 as 0.
    for (Case c : {Case{100, 100, 10000}, Case{50, 50, 5000}, Case{33, 33, 3300}, Case{1, 1, 100},
                   Case{0, 0, 0}, Case{150, 100, 10000}, Case{-20, 0, 0}})
    {
        AudioHandle channel = Start(sample, c.volume);
        EXPECT_EQ(m_mixer.GetChannelVolume(channel), c.stored) << c.volume;
        auto out = Mix(16);
        EXPECT_EQ(out[0], c.output) << c.volume;
        // out[31] is the right side of the 16th frame, so both ends of the block and both sides
        // are checked.
        EXPECT_EQ(out[31], c.output) << c.volume;
        // Stopping frees the place. Without it the seven cases would pass the default cap of 4
        // plays.
        m_mixer.Stop(channel);
    }
}

TEST_F(AudioMixerTest, ChannelsAddAndSaturate)
{
    struct Case
    {
        std::int16_t first;
        std::int16_t second;
        std::int16_t sum;
    };
    // The sums clip: 40000 becomes 32767 and -40000 becomes -32768, instead of wrapping.
    for (Case c : {Case{20000, -5000, 15000}, Case{20000, 20000, 32767}, Case{-20000, -20000, -32768}})
    {
        // Separate samples, so each plays on its own channel.
        AudioHandle a = Start(MakeSample(std::vector<std::int16_t>(64, c.first), 1));
        AudioHandle b = Start(MakeSample(std::vector<std::int16_t>(64, c.second), 1));
        auto out = Mix(8);
        EXPECT_EQ(out[0], c.sum);
        EXPECT_EQ(out[1], c.sum) << "mono data feeds both sides";
        m_mixer.Stop(a);
        m_mixer.Stop(b);
    }
}

TEST_F(AudioMixerTest, StereoSidesStaySeparate)
{
    Start(MakeSample({100, -100, 200, -200}, 2));
    // Two stereo frames, then a silent third frame once the sample has ended.
    EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{100, -100, 200, -200, 0, 0}));
}

TEST_F(AudioMixerTest, OncePlayedSampleEndsAndStops)
{
    // The ramp is 0, 10, …, 990 over 100 frames.
    AudioHandle channel = Start(MakeRamp(100, 10));
    auto left = MixLeft(256);
    EXPECT_EQ(left[99], 990);
    EXPECT_EQ(left[100], 0);
    EXPECT_EQ(left[255], 0);
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Stopped);
    // The position stops at the length, 100, not at the 256 frames mixed.
    EXPECT_EQ(Position(channel), 100u);
    // Played again after its end, it starts over.
    EXPECT_EQ(m_mixer.Play(channel, false), AudioError::None);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{0, 10}));
}

TEST_F(AudioMixerTest, LoopingSampleRepeatsUntilTheFlagIsCleared)
{
    AudioHandle channel = Start(MakeRamp(100, 10), 100, true);
    auto left = MixLeft(250);
    // 250 frames wrap at frames 100 and 200, so each value is (i mod 100) × 10.
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], static_cast<std::int16_t>((i % 100) * 10)) << i;
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Playing);
    // Clearing the flag lets the current pass finish. The position is 50 after 250 frames, so 50
    // more frames end on 990 and frame 50 of the next block is silent.
    m_mixer.SetChannelLoop(channel, false);
    left = MixLeft(100);
    EXPECT_EQ(left[49], 990);
    EXPECT_EQ(left[50], 0);
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Stopped);
}

TEST_F(AudioMixerTest, PauseKeepsThePositionAndPlayContinuesFromIt)
{
    AudioHandle channel = Start(MakeRamp(1000));
    // After 100 frames the position is 100.
    MixLeft(100);
    EXPECT_EQ(m_mixer.Pause(channel), AudioError::None);
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Paused);
    auto silent = MixLeft(300);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](std::int16_t v) { return v == 0; }));
    EXPECT_EQ(Position(channel), 100u);

    // Play with false resumes at frame 100. The Play with true below restarts at 0 even while the
    // channel is playing.
    EXPECT_EQ(m_mixer.Play(channel, false), AudioError::None);
    EXPECT_EQ(MixLeft(3), (std::vector<std::int16_t>{100, 101, 102}));
    EXPECT_EQ(m_mixer.Play(channel, true), AudioError::None);
    EXPECT_EQ(MixLeft(2), (std::vector<std::int16_t>{0, 1}));

    m_mixer.Stop(channel);
    // A stopped channel cannot be paused.
    EXPECT_EQ(m_mixer.Pause(channel), AudioError::NotPlaying);
}

TEST_F(AudioMixerTest, LowerRateIsInterpolatedToTheOutputRate)
{
    // 8 values, 0 to 7000, at half the output rate.
    AudioHandle channel = Start(MakeRamp(8, 1000, 22050));
    auto left = MixLeft(18);
    // Each source frame becomes two output frames, and the odd ones are midpoints such as 500. The
    // last value, 7000, is held for the 16th frame because there is no ninth value to head toward;
    // then the channel ends.
    std::vector<std::int16_t> expected = {0,    500,  1000, 1500, 2000, 2500, 3000, 3500, 4000,
                                          4500, 5000, 5500, 6000, 6500, 7000, 7000, 0,    0};
    EXPECT_EQ(left, expected);
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Stopped);
}

TEST_F(AudioMixerTest, CapOnSimultaneousPlaysWithoutOverride)
{
    // A cap of 3 plays with no override.
    AudioHandle sample = MakeSample(std::vector<std::int16_t>(4096, 1000), 1, 44100, 3);
    AudioHandle first = Start(sample);
    AudioHandle second = Start(sample);
    AudioHandle fresh = m_mixer.GetSampleChannel(sample); // handed out, not yet played: still taken
    EXPECT_NE(fresh, 0u);
    // A fourth request fails with NoFreeChannel.
    EXPECT_EQ(m_mixer.GetSampleChannel(sample), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::NoFreeChannel);
    // Only the two playing channels sound, 1000 + 1000; the handed-out channel adds nothing until
    // it is played.
    EXPECT_EQ(Mix(1)[0], 2000);

    // A stopped play frees its place; the place comes back under a new handle.
    m_mixer.Stop(first);
    AudioHandle again = m_mixer.GetSampleChannel(sample);
    EXPECT_NE(again, 0u);
    // The freed place comes back under a new handle, so the old handle cannot reach the new play.
    EXPECT_NE(again, first);
    EXPECT_EQ(m_mixer.GetChannelState(first), ChannelState::Stopped);
    // Asking about the old handle reads as Stopped and records InvalidHandle, and Play through it
    // is refused.
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidHandle);
    EXPECT_EQ(m_mixer.Play(first, true), AudioError::InvalidHandle);
    EXPECT_EQ(m_mixer.GetChannelState(second), ChannelState::Playing);
}

TEST_F(AudioMixerTest, CapOnSimultaneousPlaysOverridesTheFurthest)
{
    // With HighestPosition, a full sample takes over the play that is furthest into it.
    AudioHandle sample =
        MakeSample(std::vector<std::int16_t>(44100, 1000), 1, 44100, 3, SampleOverride::HighestPosition);
    AudioHandle oldest = Start(sample);
    Mix(300);
    AudioHandle middle = Start(sample);
    Mix(200);
    AudioHandle newest = Start(sample);
    Mix(100);
    // The positions are now 600, 300 and 100, so the oldest play is furthest along and is the one
    // replaced.
    AudioHandle replacement = m_mixer.GetSampleChannel(sample);
    ASSERT_NE(replacement, 0u);
    EXPECT_EQ(m_mixer.GetChannelState(oldest), ChannelState::Stopped);
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidHandle);
    EXPECT_EQ(m_mixer.GetChannelState(middle), ChannelState::Playing);
    EXPECT_EQ(m_mixer.GetChannelState(newest), ChannelState::Playing);
    EXPECT_EQ(Position(replacement), 0u);
    // The replacement has not been played yet, so middle and newest sound alone: 2000.
    EXPECT_EQ(Mix(1)[0], 2000);
}

TEST_F(AudioMixerTest, StreamHandleIsItsChannelAndPlayRestartsIt)
{
    std::vector<std::int16_t> values(3000);
    // Values 0 to 2999, so each output value equals its frame index.
    std::iota(values.begin(), values.end(), std::int16_t(0));
    AudioHandle stream = m_mixer.CreateStream(TestSounds::Wav16(values, 44100, 1));
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(m_mixer.Play(stream, true), AudioError::None);
    auto left = MixLeft(2500); // crosses several decoding buffers
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], static_cast<std::int16_t>(i)) << i;
    // Play with true rewinds the stream mid-play.
    EXPECT_EQ(m_mixer.Play(stream, true), AudioError::None);
    EXPECT_EQ(MixLeft(3), (std::vector<std::int16_t>{0, 1, 2}));
    // After 3 frames, 2997 remain, so left[2996] is the last value, 2999, and silence follows.
    left = MixLeft(3100);
    EXPECT_EQ(left[2996], 2999);
    EXPECT_EQ(left[2997], 0);
    EXPECT_EQ(m_mixer.GetChannelState(stream), ChannelState::Stopped);

    AudioHandle sampleChannel = m_mixer.GetSampleChannel(MakeRamp(10));
    // Each Free call checks the handle kind: a sample's channel is not a stream, and a stream is
    // not music.
    EXPECT_EQ(m_mixer.FreeStream(sampleChannel), AudioError::WrongHandleKind);
    EXPECT_EQ(m_mixer.FreeMusic(stream), AudioError::WrongHandleKind);
    EXPECT_EQ(m_mixer.FreeStream(stream), AudioError::None);
    // Once freed, the handle is refused both by Play and by a second FreeStream.
    EXPECT_EQ(m_mixer.Play(stream, true), AudioError::InvalidHandle);
    EXPECT_EQ(m_mixer.FreeStream(stream), AudioError::InvalidHandle);
}

TEST_F(AudioMixerTest, LoopingStreamWrapsAcrossBuffers)
{
    std::vector<std::int16_t> values(700);
    std::iota(values.begin(), values.end(), std::int16_t(0));
    AudioHandle stream = m_mixer.CreateStream(TestSounds::Wav16(values, 44100, 1));
    m_mixer.SetChannelLoop(stream, true);
    m_mixer.Play(stream, true);
    // 5000 frames wrap 7 times, and each value shows that the wrap lands exactly on 0 across
    // decoding buffers.
    auto left = MixLeft(5000);
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], static_cast<std::int16_t>(i % 700)) << i;
}

TEST_F(AudioMixerTest, FreeingASampleEndsItsChannels)
{
    AudioHandle sample = MakeRamp(100);
    AudioHandle channel = Start(sample);
    // A sample handle is not a stream.
    EXPECT_EQ(m_mixer.FreeStream(sample), AudioError::WrongHandleKind);
    EXPECT_EQ(m_mixer.FreeSample(sample), AudioError::None);
    // The sample's channel is gone: it reads as Stopped and records InvalidHandle.
    EXPECT_EQ(m_mixer.GetChannelState(channel), ChannelState::Stopped);
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidHandle);
    EXPECT_EQ(Mix(1)[0], 0);
    EXPECT_EQ(m_mixer.GetSampleChannel(sample), 0u);
}

TEST_F(AudioMixerSyncTest, EndSyncsAreQueuedByMixAndRunByDeliverSyncs)
{
    AudioHandle channel = Start(MakeRamp(100), 100, true);
    // false makes the sync repeating, and true below makes it one-time.
    AudioHandle repeating = m_mixer.SetEndSync(channel, false, &SyncLog::Record, 7);
    AudioHandle oneTime = m_mixer.SetEndSync(channel, true, &SyncLog::Record, 8);
    ASSERT_NE(repeating, 0u);
    ASSERT_NE(oneTime, 0u);
    Mix(250); // two ends
    EXPECT_TRUE(m_log.calls.empty()) << "callbacks never run inside Mix";
    // Three calls in all: the repeating sync at each of the two ends and the one-time sync once.
    // The checks fix the first and the last call.
    EXPECT_EQ(m_mixer.DeliverSyncs(), 3u);
    ASSERT_EQ(m_log.calls.size(), 3u);
    EXPECT_EQ(m_log.calls[0].sync, repeating);
    EXPECT_EQ(m_log.calls[0].channel, channel);
    EXPECT_EQ(m_log.calls[0].user, 7u);
    EXPECT_EQ(m_log.calls[2].sync, oneTime);
    EXPECT_EQ(m_log.calls[2].user, 8u);
    // The queue is empty after delivery.
    EXPECT_EQ(m_mixer.DeliverSyncs(), 0u);
    // The one-time sync is gone once it fired; the other stays.
    EXPECT_EQ(m_mixer.RemoveSync(channel, oneTime), AudioError::InvalidHandle);
    EXPECT_EQ(m_mixer.RemoveSync(oneTime, repeating), AudioError::InvalidHandle) << "wrong channel";
    EXPECT_EQ(m_mixer.RemoveSync(channel, repeating), AudioError::None);
    // The position is 50, so 100 frames pass one more end, and the removed sync queues nothing.
    Mix(100);
    EXPECT_EQ(m_mixer.DeliverSyncs(), 0u);
}

TEST_F(AudioMixerSyncTest, RemovingAFiredSyncDropsItsCallback)
{
    AudioHandle channel = Start(MakeRamp(10));
    AudioHandle sync = m_mixer.SetEndSync(channel, true, &SyncLog::Record, 1);
    // 20 frames pass the end of 10 and queue the sync.
    Mix(20);
    EXPECT_EQ(m_mixer.Stop(channel), AudioError::None);
    // Removing the sync before delivery drops its queued call.
    EXPECT_EQ(m_mixer.RemoveSync(channel, sync), AudioError::None);
    EXPECT_EQ(m_mixer.DeliverSyncs(), 0u);
    EXPECT_TRUE(m_log.calls.empty());
    // Stopping does not fire end syncs.
    AudioHandle other = Start(MakeRamp(10));
    m_mixer.SetEndSync(other, true, &SyncLog::Record, 2);
    m_mixer.Stop(other);
    Mix(20);
    EXPECT_EQ(m_mixer.DeliverSyncs(), 0u);
}

TEST_F(AudioMixerSyncTest, CallbackOfAReusedChannelCarriesTheOldHandles)
{
    // One place per sample: a new play takes the place of the one that ended.
    AudioHandle sample = MakeSample(std::vector<std::int16_t>(10, 500), 1, 44100, 1);
    AudioHandle first = Start(sample);
    // The user value only has to come back unchanged.
    AudioHandle sync = m_mixer.SetEndSync(first, true, &SyncLog::Record, 0x10005);
    Mix(20);
    AudioHandle second = Start(sample);
    ASSERT_NE(second, first);
    // Delivery after the reuse still reports the old sync and channel handles.
    EXPECT_EQ(m_mixer.DeliverSyncs(), 1u);
    ASSERT_EQ(m_log.calls.size(), 1u);
    EXPECT_EQ(m_log.calls[0].sync, sync);
    EXPECT_EQ(m_log.calls[0].channel, first) << "a receiver can tell it from the new play";
    EXPECT_EQ(m_mixer.GetChannelState(second), ChannelState::Playing);
}

TEST_F(AudioMixerTest, CallbacksMayCallTheMixer)
{
    // At each end the callback plays the sample again and registers a new one-time sync, so the
    // chain goes on one play per round.
    struct Replay
    {
        static void OnEnd(AudioHandle, AudioHandle, std::uint64_t user)
        {
            auto* self = reinterpret_cast<Replay*>(user);
            AudioHandle channel = self->mixer->GetSampleChannel(self->sample);
            self->mixer->Play(channel, true);
            // The fired one-time sync is gone, so a fresh one is set on the new channel.
            self->mixer->SetEndSync(channel, true, &OnEnd, user);
            ++self->count;
        }
        AudioMixer* mixer;
        AudioHandle sample;
        int count = 0;
    };
    Replay replay{&m_mixer, MakeRamp(50)};
    AudioHandle channel = Start(replay.sample);
    m_mixer.SetEndSync(channel, true, &Replay::OnEnd, reinterpret_cast<std::uint64_t>(&replay));
    for (int i = 0; i < 3; ++i)
    {
        // Each round, 60 frames pass the 50-frame end, and then delivery runs the callback, which
        // calls back into the mixer.
        Mix(60);
        m_mixer.DeliverSyncs();
    }
    EXPECT_EQ(replay.count, 3);
}

TEST_F(AudioMixerTest, RefusesBadArgumentsAndHandles)
{
    auto wav = TestSounds::Wav16({1, 2, 3}, 44100, 1);
    // A cap of 0 plays and a cap above kAudioMaxSamplePlays are both InvalidArgument.
    EXPECT_EQ(m_mixer.CreateSample(wav.data(), wav.size(), 0, SampleOverride::None), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidArgument);
    EXPECT_EQ(m_mixer.CreateSample(wav.data(), wav.size(), kAudioMaxSamplePlays + 1, SampleOverride::None),
              0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidArgument);
    // The stated size alone exceeds kAudioMaxDataBytes and gives DataTooLarge.
    EXPECT_EQ(m_mixer.CreateSample(wav.data(), kAudioMaxDataBytes + 1, 1, SampleOverride::None), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::DataTooLarge);
    EXPECT_EQ(m_mixer.CreateStream(std::vector<std::uint8_t>(kAudioMaxDataBytes + 1)), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::DataTooLarge);

    AudioHandle sample = m_mixer.CreateSample(wav.data(), wav.size(), 1, SampleOverride::None);
    // A success sets the last error back to None.
    EXPECT_EQ(GetLastAudioError(), AudioError::None);
    // 0, all bits set and the value after a valid handle are each refused.
    for (AudioHandle bad : {AudioHandle(0), AudioHandle(0xFFFFFFFF), sample + 1})
    {
        EXPECT_EQ(m_mixer.Play(bad, true), AudioError::InvalidHandle) << bad;
        EXPECT_EQ(m_mixer.SetChannelVolume(bad, 50), AudioError::InvalidHandle) << bad;
        // GetChannelVolume reports failure as -1.
        EXPECT_EQ(m_mixer.GetChannelVolume(bad), -1) << bad;
        EXPECT_EQ(m_mixer.SetEndSync(bad, true, &SyncLog::Record, 0), 0u) << bad;
    }
    EXPECT_EQ(m_mixer.Play(sample, true), AudioError::WrongHandleKind) << "a sample is not a channel";
    AudioHandle channel = m_mixer.GetSampleChannel(sample);
    // A null callback is refused with InvalidArgument.
    EXPECT_EQ(m_mixer.SetEndSync(channel, true, nullptr, 0), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::InvalidArgument);
    EXPECT_EQ(m_mixer.FreeSample(channel), AudioError::WrongHandleKind);
}
} // namespace
