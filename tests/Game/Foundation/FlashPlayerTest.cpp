/*
 * Drives FlashPlayer against a window rig, an in-memory file system and a fake clock, so movie
 * time advances only when a test moves m_clock.now. Each test builds a movie with the writer
 * helpers or uses the fixture's stored files, starts it with Play, and then reads the player's
 * state, the rig's journal of drawn lines and the log. A player that has played covers the window
 * and holds off the screen's drawing. The screen draws again only once the player is destroyed,
 * which the tests reach by resetting the unique_ptr. Volume and the audio switch are read through
 * static getters, so they outlast the player that set them.
 */
#include "Foundation/FlashPlayer.h"

#include "Foundation/FileExceptions.h"
#include "Game/GameWindowRig.h"
#include "Game/SwfTestWriter.h"

#include "Audio/BASSSoundManager.h"
#include "Graphics/Image.h"
#include "Platform/Audio/AudioMixer.h"

#include "Base/Log.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
// Matches whole journal lines only, so a test must spell out the full line, arguments included.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A movie stream that claims a size larger than players may read.
class HugeStream : public Brantle::Testing::MemoryStream
{
public:
    HugeStream() : MemoryStream("FWS") {}
    // Reports one byte more than FlashPlayer::MaxMovieBytes while holding only a few bytes, so the
    // size check can be reached without storing that many bytes.
    std::uint32_t GetSize() override { return FlashPlayer::MaxMovieBytes + 1; }
};

class MovieFiles : public Brantle::Testing::MemoryFileSystem
{
public:
    // Answers Huge.swf with a fresh HugeStream and leaves every other name to the in-memory files.
    Brantle::IStream* Open(Brantle::FileSpec& spec, int access, int disposition) override
    {
        if (spec.GetFileName() == L"Huge.swf")
            return new HugeStream;
        return MemoryFileSystem::Open(spec, access, disposition);
    }
    // Claims Huge.swf here too, so the name is found as well as opened.
    bool Find(Brantle::FileSpec& spec) override
    {
        return spec.GetFileName() == L"Huge.swf" || MemoryFileSystem::Find(spec);
    }
};

// The game window with a screen "game" and the movies of the test.
class FlashPlayerTest : public ::testing::Test
{
protected:
    FlashPlayerTest()
    {
        // At 12 fps, the rate the first test's log reports, 24 frames last 2000 ms; the colour
        // bytes 0x33, 0x66 and 0x99 divided by 255 give the 0.2,0.4,0.6 fill the tests expect.
        m_files.AddFile(L"Short.swf", SimpleMovie(24, 0x336699)); // 2 s
        // Six frames at the same rate last 500 ms; the last argument asks for a compressed movie,
        // which CompressedMoviePlays checks through GetHeader().IsCompressed().
        m_files.AddFile(L"Packed.swf", SimpleMovie(6, 0x00FF00, true));
        m_files.AddFile(L"Broken.swf", "not a movie");
        // The screen whose Draw is journaled as game.Draw, so ScreensDrawn can tell whether the
        // player lets it draw.
        m_rig.PushMode("game");
    }

    std::unique_ptr<FlashPlayer> MakePlayer()
    {
        // Every player shares the fixture's window, files and clock, so several players in one
        // test cover the same window; the fixture members outlive each local player.
        return std::make_unique<FlashPlayer>(m_rig.window.get(), &m_files, &m_clock);
    }
    static FlashMovieSettings Movie(const wchar_t* name)
    {
        FlashMovieSettings settings;
        settings.SetName(name);
        return settings;
    }
    // Draws one frame and reports whether the covered screen took part in it.
    bool ScreensDrawn() { return Has(m_rig.DrawFrame(), "game.Draw"); }
    void Click()
    {
        Brantle::Platform::WindowEvent event;
        event.type = Brantle::Platform::WindowEvent::Type::LButtonDown;
        event.x = 5;
        event.y = 6;
        // Cleared before the events so the journal afterwards holds only what this click reached;
        // the key 0x20 is journaled as KeyDown 32.
        m_rig.journal.lines.clear();
        m_rig.window->WndProc(event);
        event.type = Brantle::Platform::WindowEvent::Type::KeyDown;
        event.virtualKey = 0x20;
        m_rig.window->WndProc(event);
    }

    GameWindowRig m_rig;
    MovieFiles m_files;
    FakeClock m_clock;
};
} // namespace

TEST_F(FlashPlayerTest, PlaysForFramesOverRateShowingTheBackground)
{
    auto player = MakePlayer();
    EXPECT_FALSE(player->IsPlaying());
    Brantle::Log::Capture log;
    player->Play(Movie(L"Short"));
    EXPECT_TRUE(log.Contains("FlashPlayer: playing \"Short.swf\": 24 frames at 12.00 fps, 2.000 s"));

    EXPECT_TRUE(player->IsPlaying());
    const std::vector<std::string> frame = m_rig.DrawFrame();
    EXPECT_FALSE(Has(frame, "game.Draw"));
    // The cover fills the whole 800x600 window with the movie's background colour; the frame size
    // after << is printed only when the check fails.
    EXPECT_TRUE(Has(frame, "canvas.Fill 0,0,800,600 0.2,0.4,0.6,1")) << frame.size();
    EXPECT_TRUE(Has(frame, "display.EndSceneAndPresent"));

    // 1999 ms is one short of the 2000 ms length, so the movie still plays; the next millisecond
    // ends it.
    m_clock.now += 1999;
    EXPECT_TRUE(player->IsPlaying());
    m_clock.now += 1;
    EXPECT_FALSE(player->IsPlaying());
    // The last frame stays until the screen deletes the player.
    EXPECT_FALSE(ScreensDrawn());
    player.reset();
    EXPECT_TRUE(ScreensDrawn());
}

TEST_F(FlashPlayerTest, CompressedMoviePlays)
{
    auto player = MakePlayer();
    player->Play(Movie(L"Packed"));
    EXPECT_TRUE(player->GetHeader().IsCompressed());
    EXPECT_TRUE(Has(m_rig.DrawFrame(), "canvas.Fill 0,0,800,600 0,1,0,1"));
    // One millisecond short of the 500 ms that six frames at 12 fps last.
    m_clock.now += 499;
    EXPECT_TRUE(player->IsPlaying());
    m_clock.now += 1;
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FlashPlayerTest, MissingFileRaisesAndChangesNothing)
{
    auto player = MakePlayer();
    FlashMovieSettings settings = Movie(L"Nowhere");
    // Even with input capture asked for, the failed open must leave no redraw suppression, cover
    // or playback behind.
    settings.SetAcceptInput(true);
    try
    {
        player->Play(settings);
        FAIL() << "no exception";
    }
    catch (const FileOpenException& error)
    {
        // The name in the message is the settings name with .swf appended.
        EXPECT_STREQ(error.what(), "(0) Error opening file \"Nowhere.swf\": file doesn't exist");
    }
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 0);
    EXPECT_EQ(m_rig.window->GetTopCover(), nullptr);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(ScreensDrawn());
}

TEST_F(FlashPlayerTest, UnplayableMovieEndsAtOnceUnderABlackCover)
{
    // Text with no movie header, and a file whose reported size is over the limit, both pass
    // through Play without an exception; each is logged and left as no movie, while the window
    // shows a black cover instead of the screen.
    for (const wchar_t* name : {L"Broken", L"Huge"})
    {
        auto player = MakePlayer();
        Brantle::Log::Capture log;
        player->Play(Movie(name));
        EXPECT_TRUE(
            log.Contains(name == std::wstring(L"Broken")
                             ? "FlashPlayer: movie \"Broken.swf\" cannot be played: not a plain or "
                               "zlib-compressed movie"
                             : "FlashPlayer: movie \"Huge.swf\" is larger than 67108864 bytes; not played"))
            << log.Text();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(player->HasMovie());
        EXPECT_TRUE(Has(m_rig.DrawFrame(), "canvas.Fill 0,0,800,600 0,0,0,1"));
    }
}

// Each player suppresses the window's drawing once: a second Play does not
// add to it, and the window draws again only when every player has gone.
TEST_F(FlashPlayerTest, RedrawSuppressionPairsWithPlayers)
{
    auto first = MakePlayer();
    auto second = MakePlayer();
    first->Play(Movie(L"Short"));
    // A second Play on the same player replaces the movie but keeps its single suppression, so the
    // count stays 1.
    first->Play(Movie(L"Packed"));
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 1);
    second->Play(Movie(L"Short"));
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 2);
    // The newest player's cover is on top.
    EXPECT_EQ(m_rig.window->GetTopCover(), second.get());

    second.reset();
    EXPECT_EQ(m_rig.window->GetTopCover(), first.get());
    // With the second player gone, the first player's last movie, the green Packed one, is what
    // the window shows.
    EXPECT_TRUE(Has(m_rig.DrawFrame(), "canvas.Fill 0,0,800,600 0,1,0,1"));
    first.reset();
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 0);
    EXPECT_TRUE(ScreensDrawn());
}

TEST_F(FlashPlayerTest, InputReachesTheScreenOnlyWhenTheMovieDoesNotTakeIt)
{
    auto player = MakePlayer();
    FlashMovieSettings settings = Movie(L"Short");
    player->Play(settings);
    // Default settings leave the movie taking input, so neither the click nor the key reaches the
    // screen.
    Click();
    EXPECT_EQ(m_rig.journal.lines, std::vector<std::string>{});

    settings.SetAcceptInput(false);
    player->Play(settings);
    Click();
    EXPECT_EQ(m_rig.journal.lines, (std::vector<std::string>{"game.MouseDown left 5,6", "game.KeyDown 32"}));

    settings.SetAcceptInput(true);
    player->Play(settings);
    // Destroying a player that takes input hands input back to the screen.
    player.reset();
    Click();
    EXPECT_EQ(m_rig.journal.lines, (std::vector<std::string>{"game.MouseDown left 5,6", "game.KeyDown 32"}));
}

TEST_F(FlashPlayerTest, VolumeIsClampedToTheAudioRange)
{
    // Volume maps 0..1 onto 0..65535 with the fraction dropped: 0.5 gives 32767.5, kept as 32767.
    // Values outside the range, infinity included, clamp to the nearer end, and NaN maps to 0.
    const struct
    {
        float volume;
        int audio;
    } cases[] = {
        {1.5f, 65535},
        {-0.2f, 0},
        {0.5f, 32767},
        {1.0f, 65535},
        {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 65535},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlashPlayer::ToAudioVolume(c.volume), c.audio) << c.volume;
}

TEST_F(FlashPlayerTest, PlayHandsOverSoundAndText)
{
    auto player = MakePlayer();
    FlashMovieSettings settings = Movie(L"Short");
    settings.SetAudioEnabled(false);
    settings.SetVolume(1.5f);
    settings.SetVariableText(L"level=3");
    player->Play(settings);
    // Both values are class-wide and read without a player; the 1.5 given is clamped to 65535.
    EXPECT_FALSE(FlashPlayer::IsAudioEnabled());
    EXPECT_EQ(FlashPlayer::GetAudioVolume(), 65535);
    EXPECT_TRUE(player->HasRootVariable());
    EXPECT_EQ(player->GetRootVariable(), L"level=3");
    // Only text was given, so no integer parameter is set.
    EXPECT_FALSE(player->HasIntParameter());

    // Without a volume the last one stays; the switch follows every movie.
    auto next = MakePlayer();
    FlashMovieSettings quiet = Movie(L"Short");
    quiet.SetVolume(0.5f);
    next->Play(quiet);
    next->Play(Movie(L"Short"));
    EXPECT_TRUE(FlashPlayer::IsAudioEnabled());
    EXPECT_EQ(FlashPlayer::GetAudioVolume(), 32767);
    // The root variable does not carry over: this Play passed no text.
    EXPECT_FALSE(next->HasRootVariable());
}

namespace
{
// A red square at depth 1 moving right by 100 pixels a frame, four frames.
std::string MovingSquare(const std::string& lastFrame = "")
{
    // 2000 units make the 100-pixel square of the comment above, so one pixel is 20 units. Each
    // later frame sets the translation to frame × 2000 units, that is frame × 100 pixels, and
    // lastFrame is inserted only before the fourth ShowFrame.
    std::string tags = RectShape(1, 0, 0, 2000, 2000, SolidFill(0xFFFF0000)) + Place(1, 1) + ShowFrame();
    for (int frame = 1; frame < 4; ++frame)
        tags +=
            Move(1, MatrixRecord(1.0, 0.0, frame * 2000, 0)) + (frame == 3 ? lastFrame : "") + ShowFrame();
    return tags;
}
} // namespace

TEST_F(FlashPlayerTest, TimelineStepsAtTheFrameRateAndDrawsOnlyWhenItMoves)
{
    // At 10 fps each frame lasts 100 ms, and the four frames last 400 ms.
    m_files.AddFile(L"Square.swf", GameTest::Movie(MovingSquare(), 10));
    auto player = MakePlayer();
    player->Play(Movie(L"Square"));
    const struct
    {
        std::uint32_t at;
        std::size_t frame;
        bool playing;
    } steps[] = {{0, 0, true},   {99, 0, true},  {100, 1, true},
                 {250, 2, true}, {399, 3, true}, {400, 3, false}};
    const std::uint32_t start = m_clock.now;
    for (const auto& step : steps)
    {
        m_clock.now = start + step.at;
        EXPECT_EQ(player->GetFrame(), step.frame) << step.at;
        EXPECT_EQ(player->IsPlaying(), step.playing) << step.at;
    }

    // The frame on the cover: drawn once for the frame the timeline reached.
    Brantle::Graphics::Image* image = player->GetCoverImage();
    ASSERT_NE(image, nullptr);
    // Frame 3 translates by 300 pixels, so the square spans x 300 to 400 and covers (350, 50),
    // while (50, 50), where it started, shows the background.
    EXPECT_EQ(image->GetPixel(350, 50), 0xFFFF0000u) << "the square at its last place";
    EXPECT_EQ(image->GetPixel(50, 50), 0xFFFFFFFFu);
    // The clock skipped frames 1 and 2 with no draw between them, so only the reached frame was
    // rendered; a second GetCoverImage and a drawn window frame reuse that render.
    EXPECT_EQ(player->GetRenderCount(), 1);
    player->GetCoverImage();
    m_rig.DrawFrame();
    EXPECT_EQ(player->GetRenderCount(), 1);
}

TEST_F(FlashPlayerTest, StopOnTheMainTimelineEndsTheMovieAFrameLater)
{
    m_files.AddFile(L"Stops.swf",
                    GameTest::Movie(RectShape(1, 0, 0, 2000, 2000, SolidFill(0xFF00FF00)) + Place(1, 1) +
                                        ShowFrame() + StopAction() + ShowFrame() + ShowFrame() + ShowFrame(),
                                    10));
    auto player = MakePlayer();
    player->Play(Movie(L"Stops"));
    // The stop action follows the first ShowFrame, so it belongs to frame 1, which is reached at
    // 100 ms; the movie ends one frame interval later, at 200 ms, and never shows frames 2 and 3.
    m_clock.now += 199;
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetFrame(), 1u);
    m_clock.now += 1;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetFrame(), 1u);
}

TEST_F(FlashPlayerTest, LoopingMovieIsEndedAfterTenMinutes)
{
    // The goto back to frame 0 in the second frame loops the timeline with no end, so only the
    // time limit can stop it.
    m_files.AddFile(L"Loops.swf", GameTest::Movie(ShowFrame() + GotoAction(0) + ShowFrame(), 30));
    auto player = MakePlayer();
    player->Play(Movie(L"Loops"));
    m_clock.now += FlashPlayer::MaxPlayMilliseconds - 1;
    EXPECT_TRUE(player->IsPlaying());
    // The capture starts late, so the check sees the line written when the limit is reached.
    Brantle::Log::Capture log;
    m_clock.now += 1;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(log.Contains("FlashPlayer: movie \"Loops.swf\" has played for 10 minutes; ended"));
}

TEST_F(FlashPlayerTest, DamagedMovieEndsAtOnceWithOneLineNamingFileAndTag)
{
    // No tag defines any character, so the placement cannot be resolved; the log line names the
    // PlaceObject2 tag, its code 26 and its byte offset.
    m_files.AddFile(L"Damaged.swf", GameTest::Movie(Place(3, 1) + ShowFrame() + ShowFrame()));
    auto player = MakePlayer();
    Brantle::Log::Capture log;
    player->Play(Movie(L"Damaged"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(
        log.Contains("FlashPlayer: movie \"Damaged.swf\" cannot be played: PlaceObject2 (26) at byte"))
        << log.Text();
}

TEST_F(FlashPlayerTest, SoundStartsAtItsFrameAtTheVolumeAndNotWithAudioOff)
{
    // 22050 16-bit samples of a sawtooth that climbs from -10000 to 9600 in steps of 400 and
    // repeats every 50 samples.
    std::vector<std::int16_t> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
    m_files.AddFile(
        L"Jingle.swf",
        GameTest::Movie(PcmSound(1, samples) + ShowFrame() + StartSound(1) + ShowFrame() + ShowFrame(), 10));
    Brantle::Platform::AudioMixer& mixer = Brantle::BASSSoundManager::GetMixer();
    for (const bool audio : {true, false})
    {
        auto player = MakePlayer();
        FlashMovieSettings settings = Movie(L"Jingle");
        settings.SetVolume(0.5f);
        settings.SetAudioEnabled(audio);
        const std::uint32_t start = m_clock.now;
        player->Play(settings);
        EXPECT_TRUE(player->GetSoundChannels().empty());
        m_clock.now = start + 100;
        player->Update();
        if (!audio)
        {
            EXPECT_TRUE(player->GetSoundChannels().empty());
            continue;
        }
        ASSERT_EQ(player->GetSoundChannels().size(), 1u);
        const Brantle::Platform::AudioHandle channel = player->GetSoundChannels()[0];
        EXPECT_EQ(mixer.GetChannelState(channel), Brantle::Platform::ChannelState::Playing);
        EXPECT_EQ(mixer.GetChannelVolume(channel), 49); // 32767 of 65535
        // Destroying the player stops its channels.
        player.reset();
        EXPECT_NE(mixer.GetChannelState(channel), Brantle::Platform::ChannelState::Playing);
    }
}
