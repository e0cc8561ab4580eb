// Sound tasks: playing a sound as a task step and fading a channel slot.
#include "Engine/Audio/SoundTestSupport.h"
#include "Framework/BASSSoundTask.h"
#include "Framework/BASSSoundVolumeTask.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Framework/TaskList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace SoundTest;
namespace Manager = Brantle::BASSSoundManager;
using ::testing::HasSubstr;

namespace
{
class SoundTasksTest : public SoundFixture
{
protected:
    // Starts the sound manager with no audio output and defines a music sound and an effect, both
    // from the same 0.1 s tone.
    void SetUp() override
    {
        SoundFixture::SetUp();
        StartWithoutOutput();
        AddFile(L"Tune.wav", ToneWav(0.1));
        LoadGroup(L"Sounds", R"(<sound name="MUS_Level" src="Tune" type="music"/>
                                <sound name="SFX_Ding" src="Tune"/>)");
    }
};

TEST_F(SoundTasksTest, AFadeMovesTheSlotVolumeLinearlyAndMayStopIt)
{
    for (bool stopAtEnd : {false, true})
    {
        SCOPED_TRACE(stopAtEnd ? "stop at end" : "keep playing");
        const int slot = Manager::PlaySound("MUS_Level", 0, 1.0f);
        ASSERT_NE(slot, Manager::NoChannel);
        // The fade goes from 1 to 0 over 2 s, so each 0.5 s step lowers the volume by 0.25. The
        // mixer gets the channel volume times 50, truncated, so 0.75 gives 37.
        BASSSoundVolumeTask fade(slot, 0.0f, stopAtEnd, 2.0f);
        const float expected[] = {0.75f, 0.5f, 0.25f};
        for (float volume : expected)
        {
            EXPECT_TRUE(fade.Update(nullptr, 0.5f).IsRunning());
            EXPECT_FLOAT_EQ(Manager::GetChannelVolume(slot), volume);
            EXPECT_EQ(MixerVolume(slot), static_cast<int>(volume * 50.0f));
        }
        // After 1.5 s, a 0.75 s step needs only 0.5 s to reach 2 s, so it reports 0.5 s used and
        // the rest of the frame goes on.
        const TaskStatus last = fade.Update(nullptr, 0.75f);
        EXPECT_TRUE(last.IsFinished());
        EXPECT_FLOAT_EQ(last.timeUsed, 0.5f) << "the rest of the frame goes on";
        if (stopAtEnd)
            EXPECT_TRUE(Manager::IsChannelFree(slot)) << "stopped in the update that reached 2 s";
        else
        {
            EXPECT_TRUE(Manager::IsChannelBusy(slot));
            EXPECT_EQ(Manager::GetChannelVolume(slot), 0.0f);
            EXPECT_EQ(MixerVolume(slot), 0);
        }
        // Frees the slot so the next pass can start on it again.
        Manager::StopAll();
    }
}

TEST_F(SoundTasksTest, AFadeStartsFromTheVolumeAtItsFirstTimedUpdate)
{
    const int slot = Manager::PlaySound("MUS_Level", 0, 1.0f);
    BASSSoundVolumeTask fade(slot, 1.0f, false, 1.0f);
    Manager::SetChannelVolume(slot, 0.2f);
    // An update with no time passed does not take the start volume. The update that does take it
    // sees 0.6, and halfway through 1 s toward 1 that gives 0.6 + 0.4 × 0.5 = 0.8.
    fade.Update(nullptr, 0.0f); // no time passed: captures again next time
    Manager::SetChannelVolume(slot, 0.6f);
    fade.Update(nullptr, 0.5f);
    EXPECT_FLOAT_EQ(Manager::GetChannelVolume(slot), 0.8f);

    std::unique_ptr<Task> clone(fade.Clone());
    Manager::SetChannelVolume(slot, 0.0f);
    // The clone starts over: from 0, a quarter of 1 s toward 1 gives 0.25.
    EXPECT_TRUE(clone->Update(nullptr, 0.25f).IsRunning()) << "the clone starts from the beginning";
    EXPECT_FLOAT_EQ(Manager::GetChannelVolume(slot), 0.25f);
}

TEST_F(SoundTasksTest, AFadeOfAnEmptySlotKeepsTheVolumeAndLogsEachUpdate)
{
    // Nothing plays on slot 5. The fade still tracks the volume, 0.5 at halfway, and finishes on
    // time, while each failed mixer call logs one line.
    BASSSoundVolumeTask fade(5, 0.0f, true, 1.0f);
    Brantle::Log::Capture log;
    EXPECT_TRUE(fade.Update(nullptr, 0.5f).IsRunning());
    EXPECT_FLOAT_EQ(Manager::GetChannelVolume(5), 0.5f);
    EXPECT_TRUE(fade.Update(nullptr, 0.5f).IsFinished());
    EXPECT_EQ(log.Text(), "BASS_ChannelSetAttributes failed (5)\nBASS_ChannelSetAttributes failed (5)\n");
}

TEST_F(SoundTasksTest, ASoundTaskPlaysOnceAndFinishesAtOnce)
{
    BASSSoundTask ding("SFX_Ding");
    // The sound starts on channel 0 with no sync attached, and the task finishes in its first
    // update.
    EXPECT_EQ(ding.Update(nullptr, 0.02f).timeUsed, TaskFinished.timeUsed);
    const Manager::ChannelInfo info = Manager::GetChannelInfo(0);
    EXPECT_EQ(info.sound, SoundNamed("SFX_Ding"));
    EXPECT_EQ(info.sync, 0u);
    EXPECT_FALSE(Manager::IsChannelFree(0));

    BASSSoundTask unknown("SFX_NoSuchSound");
    BASSSoundTask none(static_cast<BASSSound*>(nullptr));
    Brantle::Log::Capture log;
    // An unknown name or a null sound finishes at once, without playing anything or writing a log
    // line.
    EXPECT_TRUE(unknown.Update(nullptr, 0.02f).IsFinished());
    EXPECT_TRUE(none.Update(nullptr, 0.02f).IsFinished());
    EXPECT_TRUE(Manager::IsChannelFree(1));
    EXPECT_EQ(log.Text(), "") << "nothing is tried";

    try
    {
        std::unique_ptr<Task> copy(ding.Clone());
        ADD_FAILURE() << "cloned";
    }
    catch (const engine_error& error)
    {
        // Clone is refused with engine_error instead of returning a copy.
        EXPECT_THAT(error.what(), HasSubstr("BASSSoundTask does not implement Task::Clone."));
    }
}
} // namespace
