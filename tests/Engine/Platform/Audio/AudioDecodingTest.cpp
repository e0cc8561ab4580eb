// Each decoder on a file generated here, as a sample, a stream and a music,
// and damaged data refused without harm.
#include "Platform/Audio/AudioMixer.h"
#include "TestSounds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Brantle::Platform;

namespace
{
// Checks that each listed format decodes through AudioMixer as a sample, as a stream played twice,
// and as a sample cut short; that a tracker module plays once or loops as music; and that empty,
// random, header-prefixed, truncated or six-channel data is refused by the creation calls.
// TestSounds encodes every file at the case's rate and channel count. PlayToEnd is the shared
// driver: it plays a channel from its start and mixes blocks of 512 stereo frames until the
// channel leaves Playing or a frame limit is reached. It then reads the channel position and
// measures the collected output. ExpectTone compares that measurement with the half-second tone
// that Tone builds from the current parameter.
struct PlayResult
{
    std::size_t frames = 0; // frames until the channel stopped
    // Root mean square of every collected interleaved value, over both sides.
    double rms = 0.0;
    // Largest absolute gap between the left and right values of one frame, so equal sides give 0.
    double leftRightDifference = 0.0;
};

// Plays a channel to its end (at most limit frames) and measures what it produced.
PlayResult PlayToEnd(AudioMixer& mixer, AudioHandle channel, std::size_t limit)
{
    PlayResult result;
    // Play with true starts from the first frame, so calling PlayToEnd again on a stopped channel
    // replays it from the beginning.
    EXPECT_EQ(mixer.Play(channel, true), AudioError::None);
    std::vector<std::int16_t> all;
    // Output is always stereo, so one block of 512 frames holds 1024 interleaved values.
    std::vector<std::int16_t> block(2 * 512);
    // limit counts frames and all.size() counts values, hence 2 * limit. Whole blocks are kept, so
    // silence after the end enters the RMS: 22050 frames take 44 blocks, which is 22528 frames,
    // and 478 of them are silent.
    while (mixer.GetChannelState(channel) == ChannelState::Playing && all.size() < 2 * limit)
    {
        mixer.Mix(block.data(), 512);
        all.insert(all.end(), block.begin(), block.end());
    }
    // The frame count comes from the mixer's position rather than from the collected length, which
    // is rounded up to whole blocks.
    std::uint64_t position = 0;
    mixer.GetChannelPosition(channel, position);
    result.frames = static_cast<std::size_t>(position);
    result.rms = TestSounds::Rms(all.data(), all.size());
    for (std::size_t i = 0; i + 1 < all.size(); i += 2)
        result.leftRightDifference =
            std::max(result.leftRightDifference, std::abs(double(all[i]) - all[i + 1]));
    return result;
}

// One instantiation of the suite: the TestSounds encoder id and the rate and channel count of the
// encoded file.
struct FormatCase
{
    const char* name;
    int format;
    int rate;
    int channels;
    std::size_t frameTolerance; // encoders may pad or trim a little
};

// Each test gets the parameter for its instantiation and its own mixer in m_mixer.
class AudioDecodingTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    // Half a second of a 440 Hz tone at half scale: RMS 0.5 / sqrt(2) of full scale.
    std::vector<std::uint8_t> Tone() const
    {
        const FormatCase& c = GetParam();
        return TestSounds::Encode(c.format, c.rate, c.channels,
                                  TestSounds::Sine(440.0, 0.5, c.rate, c.channels, 0.5f));
    }

    void ExpectTone(const PlayResult& result) const
    {
        const FormatCase& c = GetParam();
        // Half a second of frames: 22050 at 44100 Hz, 48000 at 96000 Hz.
        std::size_t expected = static_cast<std::size_t>(c.rate / 2);
        // The tolerance is 0 for WAV, AIFF and Vorbis, so their frame counts must match exactly.
        // MP3 may be off by 1152 frames either way.
        EXPECT_NEAR(double(result.frames), double(expected), double(c.frameTolerance));
        // 0.5 / sqrt(2) * 32768 is about 11585. The margin of 600 absorbs lossy coding and the
        // silent tail of the last block.
        EXPECT_NEAR(result.rms, 0.5 / std::sqrt(2.0) * 32768.0, 600.0);
        // Under 2 means both sides carry the same signal to within rounding, which holds for mono
        // as well as for stereo sources.
        EXPECT_LT(result.leftRightDifference, 2.0);
    }

    AudioMixer m_mixer;
};

TEST_P(AudioDecodingTest, DecodesAsSample)
{
    auto file = Tone();
    AudioHandle sample = m_mixer.CreateSample(file.data(), file.size(), 1, SampleOverride::None);
    // A zero handle means failure, and the message prints the last error to explain it.
    ASSERT_NE(sample, 0u) << DescribeAudioError(GetLastAudioError());
    // 88200 frames is above the 48000 frames of the longest tone, the 96 kHz case.
    ExpectTone(PlayToEnd(m_mixer, m_mixer.GetSampleChannel(sample), 88200));
}

TEST_P(AudioDecodingTest, DecodesAsStreamAndRestarts)
{
    // The stream takes ownership of the encoded bytes as a vector, unlike CreateSample's pointer
    // and size.
    AudioHandle stream = m_mixer.CreateStream(Tone());
    ASSERT_NE(stream, 0u) << DescribeAudioError(GetLastAudioError());
    ExpectTone(PlayToEnd(m_mixer, stream, 88200));
    // The replay works because PlayToEnd plays with true, which starts the stream again after it
    // stopped at its end.
    ExpectTone(PlayToEnd(m_mixer, stream, 88200)); // rewound
}

TEST_P(AudioDecodingTest, FileCutShortDecodesWhatIsThere)
{
    // Cut inside the audio data: noise fills many Ogg pages after the headers.
    const FormatCase& c = GetParam();
    auto file =
        TestSounds::Encode(c.format, c.rate, c.channels, TestSounds::Noise(3.0, c.rate, c.channels, 0.5f));
    // Three quarters of the bytes are kept, which is about 2.25 s of the 3 s of noise and falls
    // between the bounds checked below.
    file.resize(file.size() - file.size() / 4);
    AudioHandle sample = m_mixer.CreateSample(file.data(), file.size(), 1, SampleOverride::None);
    ASSERT_NE(sample, 0u) << DescribeAudioError(GetLastAudioError());
    // At 96 kHz this ceiling of 176400 frames stops playback before the cut file ends, and the
    // position still lands between the two bounds.
    PlayResult result = PlayToEnd(m_mixer, m_mixer.GetSampleChannel(sample), 44100 * 4);
    // Being under the full 3 s shows the cut was honoured. Being over 1 s shows that the data
    // before the cut was decoded.
    EXPECT_LT(result.frames, std::size_t(GetParam().rate * 3)) << result.frames;
    EXPECT_GT(result.frames, std::size_t(GetParam().rate));
}

// Each FormatCase becomes its own set of tests, named after FormatCase::name.
INSTANTIATE_TEST_SUITE_P(Formats, AudioDecodingTest,
                         ::testing::Values(FormatCase{"Wav", TestSounds::kWav16, 44100, 2, 0},
                                           FormatCase{"Wav96k", TestSounds::kWav16, 96000, 2, 0},
                                           FormatCase{"Aiff", TestSounds::kAiff16, 22050, 1, 0},
                                           FormatCase{"OggVorbis", TestSounds::kOggVorbis, 44100, 2, 0},
                                           FormatCase{"OggVorbisMono", TestSounds::kOggVorbis, 32000, 1, 0},
                                           FormatCase{"Mp3", TestSounds::kMp3, 44100, 2, 1152},
                                           FormatCase{"Mp3Mono", TestSounds::kMp3, 22050, 1, 1152}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMusicTest, TrackerModulePlaysItsRowsOnceOrLoops)
{
    AudioMixer mixer;
    auto module = TestSounds::TrackerModule(8); // 8 rows of 0.12 s
    AudioHandle music = mixer.CreateMusic(module.data(), module.size());
    ASSERT_NE(music, 0u) << DescribeAudioError(GetLastAudioError());
    // The ceiling is four seconds, far above the song's length.
    PlayResult once = PlayToEnd(mixer, music, 44100 * 4);
    // The song lasts 0.96 s; the library lets the last notes fade for a moment.
    EXPECT_GE(once.frames, std::size_t(0.96 * 44100));
    // The upper bound leaves about 0.14 s for the fade after the song's 0.96 s.
    EXPECT_LT(once.frames, std::size_t(1.1 * 44100));
    // Above 1000 shows that notes sounded, not silence.
    EXPECT_GT(once.rms, 1000.0);

    // Looping is set after the first run has ended, and PlayToEnd's Play with true starts the
    // music again.
    mixer.SetChannelLoop(music, true);
    // With looping set the channel never leaves Playing, so the 3 s limit, about three passes of
    // the song, is what ends the loop.
    PlayResult looped = PlayToEnd(mixer, music, 44100 * 3);
    EXPECT_EQ(mixer.GetChannelState(music), ChannelState::Playing);
    EXPECT_GT(looped.rms, 1000.0);
    EXPECT_EQ(mixer.FreeMusic(music), AudioError::None);
}

TEST(AudioBadDataTest, DamagedOrForeignDataIsRefused)
{
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(1);
    std::vector<std::uint8_t> noise(4000);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    // Puts a format's opening bytes in front of the same noise, so a decoder gets past its first
    // check and then meets garbage.
    auto withHead = [&](std::string head)
    {
        std::vector<std::uint8_t> data(head.begin(), head.end());
        data.insert(data.end(), noise.begin(), noise.end());
        return data;
    };
    auto ogg =
        TestSounds::Encode(TestSounds::kOggVorbis, 44100, 1, TestSounds::Sine(440, 0.2, 44100, 1, 0.5f));
    auto wav = TestSounds::Wav16(std::vector<std::int16_t>(1000, 5), 44100, 1);
    // The truncations are cut from valid files, so their leading bytes are genuine.
    std::vector<std::uint8_t> ogg100(ogg.begin(), ogg.begin() + 100);
    std::vector<std::uint8_t> wav30(wav.begin(), wav.begin() + 30);
    // 600 values over 6 channels make 100 frames; a channel count of six must be refused.
    std::vector<std::uint8_t> sixChannels =
        TestSounds::Encode(TestSounds::kWav16, 44100, 6, std::vector<float>(600, 0.25f));

    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"noise", noise},
        {"ogg page header then noise", withHead("OggS")},
        {"riff header then noise", withHead("RIFF\x10\0\0\0WAVEfmt ")},
        {"aiff header then noise", withHead("FORM\0\0\x10\0AIFF")},
        {"id3 tag then noise", withHead("ID3\x03\0\0\0\0\0\x10")},
        {"mpeg frame header then noise", withHead("\xFF\xFB\x90\x00")},
        {"ogg cut inside its headers", ogg100},
        {"wav cut inside its header", wav30},
        {"six channels", sixChannels},
    };
    AudioMixer mixer;
    for (const Case& c : cases)
    {
        // Each case must fail in all three creation calls. The error is checked as
        // UnsupportedFormat for samples and streams only.
        EXPECT_EQ(mixer.CreateSample(c.data.data(), c.data.size(), 1, SampleOverride::None), 0u) << c.name;
        EXPECT_EQ(GetLastAudioError(), AudioError::UnsupportedFormat) << c.name;
        EXPECT_EQ(mixer.CreateStream(c.data), 0u) << c.name;
        EXPECT_EQ(GetLastAudioError(), AudioError::UnsupportedFormat) << c.name;
        EXPECT_EQ(mixer.CreateMusic(c.data.data(), c.data.size()), 0u) << c.name;
    }
    // A module is not a sample, nor a sound file a module.
    auto module = TestSounds::TrackerModule(4);
    // A module is refused as a sample, and a WAV file is refused as music with UnsupportedFormat.
    EXPECT_EQ(mixer.CreateSample(module.data(), module.size(), 1, SampleOverride::None), 0u);
    EXPECT_EQ(mixer.CreateMusic(wav.data(), wav.size()), 0u);
    EXPECT_EQ(GetLastAudioError(), AudioError::UnsupportedFormat);
}
} // namespace
