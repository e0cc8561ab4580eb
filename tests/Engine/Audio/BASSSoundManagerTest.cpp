// The sound manager on a mixer the tests drive by hand: slot choice and
// recycling, loops, counted pause, volumes and mutes, the stale end-of-sound
// callback, shared stream channels and sounds destroyed while held.
#include "Audio/BASSSoundManager.h"
#include "Audio/SoundType.h"
#include "SoundTestSupport.h"

#include "Base/Log.h"
#include "Platform/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

using namespace SoundTest;
namespace Manager = Brantle::BASSSoundManager;
using Brantle::Platform::ChannelState;

namespace
{
// A tenth of a second: 4,410 frames.
constexpr std::size_t ToneFrames = 4410;

// Starts the manager without output, so the mixer advances only through Mix. It then loads ten
// sounds over five 0.1 s tones: a plain one, a volume-60 one, ambient, music, a streamed music
// sound and one whose file does not exist.
class BASSSoundManagerTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        StartWithoutOutput();
        for (const wchar_t* name : {L"ToneA.wav", L"ToneB.wav", L"ToneC.wav", L"ToneD.wav", L"Stream.wav"})
            AddFile(name, ToneWav(0.1));
        LoadGroup(L"Sounds", R"(
            <sound name="SFX_A" src="ToneA"/>
            <sound name="SFX_B" src="ToneB"/>
            <sound name="SFX_C" src="ToneC"/>
            <sound name="SFX_D" src="ToneD"/>
            <sound name="SFX_Quiet" src="ToneA" volume="60"/>
            <sound name="AMB_A" src="ToneA" type="ambient"/>
            <sound name="AMB_B" src="ToneB" type="ambient"/>
            <sound name="MUS_A" src="ToneC" type="music"/>
            <sound name="MUS_Stream" src="Stream" type="music" streaming="true"/>
            <sound name="SFX_Missing" src="NoSuchFile"/>)");
    }

    // Each sample allows 32 plays at once, so many plays go round four sounds.
    static const char* Effect(int i)
    {
        static const char* const names[] = {"SFX_A", "SFX_B", "SFX_C", "SFX_D"};
        // Wraps round the four effects: 0 and 4 give SFX_A, 5 gives SFX_B.
        return names[i % 4];
    }
};

TEST_F(BASSSoundManagerTest, PlaysTakeTheFirstFreeSlotAndOnceFreesItself)
{
    // Slots are handed out lowest first: the first play gets 0, the second 1.
    EXPECT_EQ(Manager::PlaySound("SFX_A", 1, 1.0f), 0);
    EXPECT_EQ(Manager::PlaySound("SFX_B", 1, 1.0f), 1);
    EXPECT_TRUE(Manager::IsChannelBusy(0));
    EXPECT_EQ(Mixer().GetChannelState(ChannelOf(0)), ChannelState::Playing);

    // Runs 100 frames past the 4,410 of the tone, so the once-played sound has ended in the mixer.
    Mix(ToneFrames + 100);
    EXPECT_TRUE(Manager::IsChannelFree(0)) << "a sound played once frees its slot when it ends";
    const AudioHandle ended = ChannelOf(0);
    EXPECT_EQ(Manager::PlaySound("SFX_C", 1, 1.0f), 0) << "the ended slot is cleaned and reused";
    // The reused slot holds a fresh mixer channel, not the ended one.
    EXPECT_NE(ChannelOf(0), ended);
}

TEST_F(BASSSoundManagerTest, LoopsZeroRepeatsTheDataAndMinusOneReplaysTheSound)
{
    // The loops argument chooses the repeat. 0 loops the channel inside the mixer, -1 asks the
    // manager to play the sound again from its end callback (the sync), and 1 plays once.
    const int looping = Manager::PlaySound("AMB_A", 0, 1.0f);
    const int repeating = Manager::PlaySound("SFX_B", -1, 1.0f);
    ASSERT_NE(Manager::GetChannelInfo(repeating).sync, 0u);
    EXPECT_EQ(Manager::GetChannelInfo(looping).sync, 0u) << "a looping channel needs no callback";
    // A faded repeater: the replay keeps the slot's volume (effects 0.5 x 0.4).
    Manager::SetChannelVolume(repeating, 0.4f);
    // Mixer volume runs 0 to 100 here: master 100 x effects 0.5 x slot 0.4 gives 20.
    ASSERT_EQ(MixerVolume(repeating), 20);

    for (int repeat = 1; repeat <= 2; ++repeat)
    {
        SCOPED_TRACE(repeat);
        const AudioHandle before = ChannelOf(repeating);
        Mix(ToneFrames + 100);
        EXPECT_EQ(Mixer().GetChannelState(ChannelOf(looping)), ChannelState::Playing);
        // Exactly one end callback is waiting, the repeater's, since the looping channel never
        // ends; the replay happens inside this delivery.
        EXPECT_EQ(Mixer().DeliverSyncs(), 1u);
        EXPECT_TRUE(Manager::IsChannelBusy(repeating));
        EXPECT_NE(ChannelOf(repeating), before) << "replayed on a new channel";
        EXPECT_NE(Manager::GetChannelInfo(repeating).sync, 0u) << "and it repeats again";
        EXPECT_EQ(Mixer().GetChannelState(ChannelOf(repeating)), ChannelState::Playing);
        EXPECT_EQ(MixerVolume(repeating), 20) << "a faded loop must not jump back to full volume";
        EXPECT_FLOAT_EQ(Manager::GetChannelVolume(repeating), 0.4f);
    }
}

// Fills every slot and restarts slot 0 last, then plays one more effect. The effect that started
// earliest is now slot 2's, so it is stopped and its slot reused, while slot 1's ambient sound
// plays on.
TEST_F(BASSSoundManagerTest, The49thEffectRecyclesTheEarliestEffect)
{
    EXPECT_EQ(Manager::PlaySound("SFX_A", 1, 1.0f), 0);
    EXPECT_EQ(Manager::PlaySound("AMB_A", 0, 1.0f), 1) << "ambient sounds are never recycled";
    for (int i = 2; i < Manager::ChannelCount; ++i)
        ASSERT_EQ(Manager::PlaySound(Effect(i), 1, 1.0f), i);
    // Slot 0 starts again later than every other effect.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    Manager::StopChannel(0);
    ASSERT_EQ(Manager::PlaySound("SFX_A", 1, 1.0f), 0);

    const AudioHandle oldest = ChannelOf(2);
    Brantle::Log::Capture log;
    EXPECT_EQ(Manager::PlaySound("SFX_D", 1, 1.0f), 2);
    // The log is compared whole, so recycling writes exactly this one line.
    EXPECT_EQ(log.Text(), "Recycling a sound channel\n");
    EXPECT_EQ(Mixer().GetChannelState(oldest), ChannelState::Stopped) << "the recycled effect stops";
    EXPECT_EQ(Manager::GetChannelInfo(2).sound, SoundNamed("SFX_D"));
    EXPECT_EQ(Mixer().GetChannelState(ChannelOf(1)), ChannelState::Playing);
}

// Slots divisible by 3 get music, the other odd ones AMB_A and the rest AMB_B, so no slot holds an
// effect. The log shows a recycle was tried before giving up, and no sound is stopped.
TEST_F(BASSSoundManagerTest, OutOfSoundChannelsWhenEverySlotHoldsAmbientOrMusic)
{
    for (int i = 0; i < Manager::ChannelCount; ++i)
        ASSERT_EQ(Manager::PlaySound(i % 3 == 0 ? "MUS_A" : (i % 2 ? "AMB_A" : "AMB_B"), 0, 1.0f), i);
    Brantle::Log::Capture log;
    EXPECT_EQ(Manager::PlaySound("SFX_A", 1, 1.0f), Manager::NoChannel);
    EXPECT_EQ(log.Text(), "Recycling a sound channel\nOut of sound channels\n");
    for (int i = 0; i < Manager::ChannelCount; ++i)
        EXPECT_EQ(Mixer().GetChannelState(ChannelOf(i)), ChannelState::Playing) << i;
}

// A sound whose file is missing and a name no group loaded fail with the same message, and both
// leave slot 0 free.
TEST_F(BASSSoundManagerTest, UnknownOrFilelessSoundsAreLoggedAndNotPlayed)
{
    for (const char* name : {"SFX_Missing", "SFX_NotLoaded"})
    {
        Brantle::Log::Capture log;
        EXPECT_EQ(Manager::PlaySound(name, 1, 1.0f), Manager::NoChannel) << name;
        EXPECT_EQ(log.Text(), "BASSSound file cannot be played.\n");
        EXPECT_TRUE(Manager::IsChannelFree(0));
    }
}

// Pauses are counted. Two pauses at frame 1,000 need two resumes, and mixing in between leaves the
// position at 1,000. The second resume continues from there, reaching 1,500 after 500 more frames;
// a third resume leaves the count at 0 rather than -1.
TEST_F(BASSSoundManagerTest, CountedPauseResumesFromThePausedPosition)
{
    const int slot = Manager::PlaySound("SFX_A", 1, 1.0f);
    Mix(1000);
    Manager::PauseChannel(slot);
    Manager::PauseChannel(slot);
    const std::uint64_t paused = Position(slot);
    EXPECT_EQ(paused, 1000u);
    Mix(500);
    EXPECT_EQ(Position(slot), paused);

    Manager::ResumeChannel(slot);
    EXPECT_TRUE(Manager::IsChannelPaused(slot)) << "two pauses need two resumes";
    EXPECT_EQ(Mixer().GetChannelState(ChannelOf(slot)), ChannelState::Paused);
    Mix(500);
    EXPECT_EQ(Position(slot), paused);

    Manager::ResumeChannel(slot);
    EXPECT_FALSE(Manager::IsChannelPaused(slot));
    EXPECT_EQ(Position(slot), paused) << "resuming does not restart";
    Mix(500);
    EXPECT_EQ(Position(slot), paused + 500);
    Manager::ResumeChannel(slot);
    EXPECT_EQ(Manager::GetChannelInfo(slot).pauseCount, 0) << "a resume of a playing slot is ignored";
}

// Pauses by type and by PauseAll add to the same count, so music paused by both reaches 2 and
// needs both ResumeAll and ResumeSoundsOfType. The effect, paused only by PauseAll, cannot reach
// its end while paused and so keeps its slot.
TEST_F(BASSSoundManagerTest, PausedSlotsStayBusyAndGroupOperationsFollowTheType)
{
    const int effect = Manager::PlaySound("SFX_A", 1, 1.0f);
    const int music = Manager::PlaySound("MUS_A", 0, 1.0f);
    Manager::PauseSoundsOfType(Brantle::SoundTypeMusic);
    EXPECT_TRUE(Manager::IsChannelPaused(music));
    EXPECT_FALSE(Manager::IsChannelPaused(effect));
    Manager::PauseAll();
    EXPECT_EQ(Manager::GetChannelInfo(music).pauseCount, 2);
    Mix(ToneFrames + 100);
    EXPECT_TRUE(Manager::IsChannelBusy(effect)) << "a paused sound keeps its slot";
    Manager::ResumeAll();
    Manager::ResumeSoundsOfType(Brantle::SoundTypeMusic);
    EXPECT_FALSE(Manager::IsChannelPaused(music));
    Manager::StopSoundsOfType(Brantle::SoundTypeEffect);
    EXPECT_TRUE(Manager::IsChannelFree(effect));
    EXPECT_TRUE(Manager::IsChannelBusy(music));
    Manager::StopAll();
    EXPECT_TRUE(Manager::IsChannelFree(music));
}

// Mixer volume = master x (the effects volume for effects and ambient, the music volume for music)
// x sound volume / 100 x slot volume, truncated to an integer and kept within 0..100. For example
// 50 x 0.999 = 49.95 gives 49, and SFX_Quiet gives 100 x 0.5 x 0.6 = 30.
TEST_F(BASSSoundManagerTest, ChannelVolumeIsTruncatedAndClamped)
{
    struct Case
    {
        const char* sound;
        float master;
        float effects;
        float music;
        float slotVolume;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"SFX_A", 100.0f, 0.5f, 0.5f, 1.0f, 50},     // the defaults
        {"SFX_Quiet", 100.0f, 0.5f, 0.5f, 1.0f, 30}, // sound volume 60
        {"SFX_A", 100.0f, 0.333f, 0.5f, 1.0f, 33},   // 33.3 truncated
        {"SFX_A", 50.0f, 0.999f, 0.5f, 1.0f, 49},    // 49.95 truncated
        {"AMB_A", 100.0f, 0.25f, 1.0f, 1.0f, 25},    // ambient follows the effects volume
        {"MUS_A", 100.0f, 0.25f, 0.75f, 1.0f, 75},
        {"SFX_A", 150.0f, 7.0f, 0.5f, 1.0f, 100}, // master and effects clamped when set
        {"SFX_A", -5.0f, 1.0f, 0.5f, 1.0f, 0},
        {"SFX_A", 100.0f, 1.0f, 0.5f, 3.0f, 100}, // slot volume above 1: clamped for the mixer
        {"SFX_A", 100.0f, 1.0f, 0.5f, -2.0f, 0},
        {"SFX_A", 100.0f, 1.0f, 0.5f, nan, 0},
        {"SFX_A", nan, 1.0f, 0.5f, 1.0f, 0}, // a master that is no number counts as 0
    };
    for (const Case& c : cases)
    {
        Manager::SetMasterVolume(c.master);
        Manager::SetEffectsVolume(c.effects);
        Manager::SetMusicVolume(c.music);
        const int slot = Manager::PlaySound(c.sound, 0, 1.0f);
        Manager::SetChannelVolume(slot, c.slotVolume);
        EXPECT_EQ(MixerVolume(slot), c.expected)
            << c.sound << " master " << c.master << " slot " << c.slotVolume;
        // Freeing the slot lets every case play in slot 0 again.
        Manager::StopChannel(slot);
    }
    // The setters store the clamped value: 150 reads back as 100, 100 - 130 is held at 0, and an
    // effects volume of -1 or a NaN music volume reads as 0.
    Manager::SetMasterVolume(150.0f);
    EXPECT_EQ(Manager::GetMasterVolume(), 100.0f);
    EXPECT_EQ(Manager::AdjustMasterVolume(-130.0f), 0.0f);
    Manager::SetEffectsVolume(-1.0f);
    EXPECT_EQ(Manager::GetEffectsVolume(), 0.0f);
    Manager::SetMusicVolume(nan);
    EXPECT_EQ(Manager::GetMusicVolume(), 0.0f);
}

// Muting changes the mixer volume of playing channels at once. Ambient follows the effects mute,
// and unmuting restores the computed 50 (100 x 0.5).
TEST_F(BASSSoundManagerTest, MutesSilenceTheirChannelsAtOnce)
{
    const int effect = Manager::PlaySound("SFX_A", 0, 1.0f);
    const int ambient = Manager::PlaySound("AMB_A", 0, 1.0f);
    const int music = Manager::PlaySound("MUS_A", 0, 1.0f);
    Manager::SetEffectsMuted(true);
    EXPECT_TRUE(Manager::IsEffectsMuted());
    EXPECT_EQ(MixerVolume(effect), 0);
    EXPECT_EQ(MixerVolume(ambient), 0);
    EXPECT_EQ(MixerVolume(music), 50);
    Manager::SetMusicMuted(true);
    EXPECT_EQ(MixerVolume(music), 0);
    Manager::SetEffectsMuted(false);
    EXPECT_EQ(MixerVolume(effect), 50);
    EXPECT_EQ(MixerVolume(ambient), 50);
}

TEST_F(BASSSoundManagerTest, ALateEndCallbackLeavesAReusedSlotAlone)
{
    // The callback of a repeating sound was on its way while the game stopped
    // the slot and played a one-shot effect there.
    const int slot = Manager::PlaySound("SFX_A", -1, 1.0f);
    const Manager::ChannelInfo issued = Manager::GetChannelInfo(slot);
    ASSERT_NE(issued.sync, 0u);
    Manager::StopChannel(slot);
    ASSERT_EQ(Manager::PlaySound("SFX_B", 1, 1.0f), slot);
    const Manager::ChannelInfo oneShot = Manager::GetChannelInfo(slot);

    // The stale callback carries the first occupant's sync, channel and user value. The manager
    // must see that they no longer match the slot and change nothing, which the three checks
    // confirm.
    Manager::OnChannelEnd(issued.sync, issued.channel, issued.syncUser);
    const Manager::ChannelInfo after = Manager::GetChannelInfo(slot);
    EXPECT_EQ(after.channel, oneShot.channel);
    EXPECT_EQ(after.sync, 0u) << "the one-shot effect became a repeater";
    EXPECT_EQ(after.sound, SoundNamed("SFX_B"));

    // The same slot, stopped and given the same repeating sound again: the
    // old callback still names an earlier occupant.
    Manager::StopChannel(slot);
    ASSERT_EQ(Manager::PlaySound("SFX_A", -1, 1.0f), slot);
    const Manager::ChannelInfo again = Manager::GetChannelInfo(slot);
    // The slot now holds the same sound, but with a new channel and sync, so the old values still
    // do not match and the new sync stays in place.
    Manager::OnChannelEnd(issued.sync, issued.channel, issued.syncUser);
    EXPECT_EQ(Manager::GetChannelInfo(slot).channel, again.channel);
    EXPECT_EQ(Manager::GetChannelInfo(slot).sync, again.sync);
}

// Races end callbacks against the game thread. A second thread mixes 64 frames at a time and
// delivers syncs, while the main thread, 300 times, plays a 2 ms (about 88 frames) repeating blip,
// stops it and plays SFX_A once. A late callback must neither turn an SFX_A slot into a repeater
// nor bring the blip back.
TEST_F(BASSSoundManagerTest, EndCallbacksOnAnotherThreadNeverRepeatOneShotEffects)
{
    AddFile(L"Blip.wav", ToneWav(0.002));
    LoadGroup(L"Blips", R"(<sound name="SFX_Blip" src="Blip"/>)");
    std::atomic<bool> running{true};
    std::thread audio(
        [&]
        {
            // Room for 64 frames of two 16-bit samples each.
            std::vector<std::int16_t> out(2 * 64);
            while (running)
            {
                Mixer().Mix(out.data(), 64);
                Mixer().DeliverSyncs();
            }
        });
    for (int round = 0; round < 300; ++round)
    {
        const int repeating = Manager::PlaySound("SFX_Blip", -1, 1.0f);
        std::this_thread::yield();
        Manager::StopChannel(repeating);
        Manager::PlaySound("SFX_A", 1, 1.0f);
    }
    running = false;
    audio.join();
    // Delivers any callback still queued when the thread stopped, so every pending end has run
    // before the slots are checked.
    Mixer().DeliverSyncs();
    for (int slot = 0; slot < Manager::ChannelCount; ++slot)
    {
        const Manager::ChannelInfo info = Manager::GetChannelInfo(slot);
        if (info.sound == SoundNamed("SFX_A"))
        {
            EXPECT_EQ(info.sync, 0u) << "slot " << slot;
        }
        EXPECT_NE(info.sound, SoundNamed("SFX_Blip")) << "every repeater was stopped, slot " << slot;
    }
}

// Two plays of one stream share its single mixer channel, which stops only when the last slot
// holding it stops.
TEST_F(BASSSoundManagerTest, AStreamHeldByTwoSlotsPlaysOnUntilBothStop)
{
    const int first = Manager::PlaySound("MUS_Stream", 1, 1.0f);
    const int second = Manager::PlaySound("MUS_Stream", 1, 1.0f);
    ASSERT_NE(first, second);
    ASSERT_EQ(ChannelOf(first), ChannelOf(second));
    const AudioHandle stream = ChannelOf(first);
    Manager::StopChannel(first);
    EXPECT_EQ(Mixer().GetChannelState(stream), ChannelState::Playing);
    EXPECT_TRUE(Manager::IsChannelBusy(second));
    Manager::StopChannel(second);
    EXPECT_EQ(Mixer().GetChannelState(stream), ChannelState::Stopped);
}

TEST_F(BASSSoundManagerTest, ASlotWhoseStreamEndedDoesNotKeepItsRestartAlive)
{
    const int other = Manager::PlaySound("AMB_A", 0, 1.0f);
    const int ended = Manager::PlaySound("MUS_Stream", 1, 1.0f);
    // Runs well past the 4,410-frame tone, so the stream ends and its slot frees itself.
    Mix(ToneFrames + 2048);
    ASSERT_TRUE(Manager::IsChannelFree(ended));
    Manager::StopChannel(other);
    // Slot 0, held by the stopped ambient sound, is now the lowest free slot, below the ended slot
    // 1.
    const int again = Manager::PlaySound("MUS_Stream", 1, 1.0f);
    ASSERT_EQ(again, other) << "the first free slot";
    EXPECT_EQ(ChannelOf(ended), 0u) << "the ended play let go of the stream";
    const AudioHandle stream = ChannelOf(again);
    Manager::StopChannel(again);
    // With no other slot holding the stream, this one stop ends it.
    EXPECT_EQ(Mixer().GetChannelState(stream), ChannelState::Stopped);
}

// The loop the first play set on the shared stream must not stay on it: the later once-only play
// ends after the tone and frees its slot.
TEST_F(BASSSoundManagerTest, AStreamLoopedOnceEndsWhenPlayedOnceLater)
{
    const int looped = Manager::PlaySound("MUS_Stream", 0, 1.0f);
    Manager::StopChannel(looped);
    const int once = Manager::PlaySound("MUS_Stream", 1, 1.0f);
    Mix(ToneFrames + 2048);
    EXPECT_EQ(Mixer().GetChannelState(ChannelOf(once)), ChannelState::Stopped);
    EXPECT_TRUE(Manager::IsChannelFree(once));
}

// Unloading a group empties every slot holding its sounds, including one whose sound ended but was
// not yet cleaned out. 1,000 frames end the 441-frame (0.01 s) Short tone while the ambient sound
// loops on.
TEST_F(BASSSoundManagerTest, DestroyingASoundEmptiesEverySlotHoldingIt)
{
    AddFile(L"Short.wav", ToneWav(0.01));
    LoadGroup(L"Level",
              R"(<sound name="SFX_Short" src="Short"/><sound name="AMB_Level" src="Short" type="ambient"/>)");
    const int ended = Manager::PlaySound("SFX_Short", 1, 1.0f);
    const int looping = Manager::PlaySound("AMB_Level", 0, 1.0f);
    Mix(1000);
    ASSERT_TRUE(Manager::IsChannelFree(ended)) << "ended, not yet cleaned";
    ASSERT_TRUE(Manager::IsChannelBusy(looping));
    ResourceManager::Instance()->Unload(L"Level");
    EXPECT_EQ(Manager::GetChannelInfo(ended).sound, nullptr);
    EXPECT_EQ(Manager::GetChannelInfo(looping).sound, nullptr);
    Manager::SetMasterVolume(80.0f); // recomputes every held channel: nothing may touch a freed sound
    // Slot 0, where the ended play was, is handed out again.
    EXPECT_EQ(Manager::PlaySound("SFX_A", 1, 1.0f), 0);
}

// Slot numbers below 0 or from ChannelCount up are ignored by the setters, and the queries report
// them free, paused and at volume 0.
TEST_F(BASSSoundManagerTest, SlotNumbersOutsideTheTableAreIgnored)
{
    for (int slot : {-1, Manager::ChannelCount, 1000})
    {
        Manager::PauseChannel(slot);
        Manager::ResumeChannel(slot);
        Manager::StopChannel(slot);
        Manager::SetChannelVolume(slot, 0.5f);
        EXPECT_TRUE(Manager::IsChannelFree(slot));
        EXPECT_TRUE(Manager::IsChannelPaused(slot));
        EXPECT_EQ(Manager::GetChannelVolume(slot), 0.0f);
    }
}
} // namespace
