// The sound manager on a real output: SDL's disk driver captures what plays
// (measured with sox), the dummy driver runs in real time, and a driver that
// cannot start leaves the game silent but running.
#include "SoundTestSupport.h"

#include "Base/Log.h"
#include "Engine/Platform/TempFolder.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <regex>
#include <thread>

using namespace SoundTest;
namespace Manager = Brantle::BASSSoundManager;
using namespace std::chrono_literals;

namespace
{
using Brantle::Testing::WaitFor;

// The RMS amplitude (0..1) sox measures in a capture of the disk driver (raw
// 44,100 Hz stereo 16-bit); -1 when sox gives none.
double SoxRmsAmplitude(const std::filesystem::path& capture)
{
    // sox reads the headerless capture as 44,100 Hz signed 16-bit stereo, and -n discards the
    // audio. stat prints its report to stderr, hence 2>&1.
    const std::string command =
        "sox -t raw -r 44100 -e signed-integer -b 16 -c 2 '" + capture.string() + "' -n stat 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1.0;
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    std::smatch match;
    // Takes the number after "RMS amplitude:" in the stat report; no match, as when sox is missing
    // or fails, gives -1.
    static const std::regex rms(R"(RMS\s+amplitude:\s+([0-9.eE+-]+))");
    if (!std::regex_search(output, match, rms))
        return -1.0;
    return std::stod(match[1].str());
}

class SoundOutputTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        AddFile(L"Tone.wav", ToneWav(0.25));
    }

    void LoadSounds()
    {
        LoadGroup(L"Sounds",
                  R"(<sound name="SFX_Tone" src="Tone"/><sound name="MUS_Tone" src="Tone" type="music"/>)");
    }

    // Sets the SDL driver variables that Init reads.
    ScopedEnvironment m_environment;
};

TEST_F(SoundOutputTest, APlayedSoundIsHeardUnlessMuted)
{
    TempFolder folder;
    // Each pass starts the manager on the disk driver with its own capture file and shuts it down
    // before measuring, so each capture holds one run. 300 ms covers the 0.25 s tone, and the
    // muted run must measure exactly 0.
    for (bool muted : {false, true})
    {
        SCOPED_TRACE(muted ? "muted" : "heard");
        const auto capture = folder.Path() / (muted ? "muted.raw" : "heard.raw");
        m_environment.Set("SDL_AUDIODRIVER", "disk");
        m_environment.Set("SDL_DISKAUDIOFILE", capture.string());
        Manager::Init();
        ASSERT_TRUE(Manager::IsInitialised());
        LoadSounds();
        Manager::SetEffectsMuted(muted);
        ASSERT_NE(Manager::PlaySound("SFX_Tone", 0, 1.0f), Manager::NoChannel);
        std::this_thread::sleep_for(300ms);
        Manager::Shutdown();
        ResourceManager::Instance()->Unload(L"Sounds");

        const double rms = SoxRmsAmplitude(capture);
        ASSERT_GE(rms, 0.0) << "sox measured nothing";
        if (muted)
            EXPECT_EQ(rms, 0.0);
        else
            EXPECT_GT(rms, 0.05) << "a tone of amplitude 0.5 at volume 50";
    }
}

// A repeating music sound must be replayed by the end callback on the manager's own thread, which
// shows as a new channel in the slot within 3 s.
TEST_F(SoundOutputTest, RepeatingSoundsReplayOnTheSyncThreadAndOutputPausesWhenInactive)
{
    Manager::Init();
    ASSERT_TRUE(Manager::IsInitialised());
    LoadSounds();
    const int slot = Manager::PlaySound("MUS_Tone", -1, 1.0f);
    const AudioHandle first = ChannelOf(slot);
    ASSERT_TRUE(WaitFor([&] { return ChannelOf(slot) != first && ChannelOf(slot) != 0; }, 3s))
        << "the end callback played the sound again";
    EXPECT_NE(Manager::GetChannelInfo(slot).sync, 0u);

    EXPECT_TRUE(Manager::IsActive());
    Manager::SetActive(false);
    // A second deactivation changes nothing, and a single SetActive(true) later is enough:
    // activation is not counted the way pauses are.
    Manager::SetActive(false);
    EXPECT_FALSE(Manager::IsActive());
    // A buffer being mixed or a callback under way may still finish.
    AudioHandle held = 0;
    std::uint64_t position = 0;
    // Waits until channel and position hold still across 50 ms, then checks that they stay so for
    // 150 ms more.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            held = ChannelOf(slot);
            position = Position(slot);
            std::this_thread::sleep_for(50ms);
            return ChannelOf(slot) == held && Position(slot) == position;
        },
        2s));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(ChannelOf(slot), held);
    EXPECT_EQ(Position(slot), position) << "no output while inactive";
    Manager::SetActive(true);
    EXPECT_TRUE(Manager::IsActive());
    EXPECT_TRUE(WaitFor([&] { return ChannelOf(slot) != held || Position(slot) != position; }, 2s))
        << "one activation restarts the output";
}

// An unknown driver makes Init fail with a log line. Loading, playing, queries and settings must
// still run, with every play refused and slot 0 reported free, paused and silent.
TEST_F(SoundOutputTest, ADriverThatCannotStartLeavesTheGameSilent)
{
    m_environment.Set("SDL_AUDIODRIVER", "no-such-driver");
    Brantle::Log::Capture log;
    Manager::Init();
    EXPECT_TRUE(log.Contains("BASS Not Initialized\n")) << log.Text();
    EXPECT_FALSE(Manager::IsInitialised());
    LoadSounds();
    EXPECT_EQ(SoundNamed("SFX_Tone"), nullptr) << "no sound data without a device";
    EXPECT_EQ(Manager::PlaySound("SFX_Tone", 1, 1.0f), Manager::NoChannel);
    EXPECT_TRUE(Manager::IsChannelFree(0));
    EXPECT_TRUE(Manager::IsChannelPaused(0));
    EXPECT_EQ(Manager::GetChannelVolume(0), 0.0f);
    Manager::SetActive(false);
    Manager::StopAll();
    Manager::SetMasterVolume(40.0f);
    EXPECT_EQ(Manager::GetMasterVolume(), 40.0f) << "the settings still work";
    Manager::Shutdown();
}
} // namespace
