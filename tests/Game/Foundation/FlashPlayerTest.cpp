#include "Foundation/FlashPlayer.h"

#include "Foundation/FileExceptions.h"
#include "Game/GameWindowRig.h"

#include "Base/Log.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A movie stream that claims a size larger than players may read.
class HugeStream : public Brantle::Testing::MemoryStream
{
public:
    HugeStream() : MemoryStream("FWS") {}
    std::uint32_t GetSize() override { return FlashPlayer::MaxMovieBytes + 1; }
};

class MovieFiles : public Brantle::Testing::MemoryFileSystem
{
public:
    Brantle::IStream* Open(Brantle::FileSpec& spec, int access, int disposition) override
    {
        if (spec.GetFileName() == L"Huge.swf")
            return new HugeStream;
        return MemoryFileSystem::Open(spec, access, disposition);
    }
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
        m_files.AddFile(L"Short.swf", SimpleMovie(24, 0x336699)); // 2 s
        m_files.AddFile(L"Packed.swf", SimpleMovie(6, 0x00FF00, true));
        m_files.AddFile(L"Broken.swf", "not a movie");
        m_rig.PushMode("game");
    }

    std::unique_ptr<FlashPlayer> MakePlayer()
    {
        return std::make_unique<FlashPlayer>(m_rig.window.get(), &m_files, &m_clock);
    }
    static FlashMovieSettings Movie(const wchar_t* name)
    {
        FlashMovieSettings settings;
        settings.SetName(name);
        return settings;
    }
    bool ScreensDrawn() { return Has(m_rig.DrawFrame(), "game.Draw"); }
    void Click()
    {
        Brantle::Platform::WindowEvent event;
        event.type = Brantle::Platform::WindowEvent::Type::LButtonDown;
        event.x = 5;
        event.y = 6;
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
    EXPECT_TRUE(Has(frame, "canvas.Fill 0,0,800,600 0.2,0.4,0.6,1")) << frame.size();
    EXPECT_TRUE(Has(frame, "display.EndSceneAndPresent"));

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
    m_clock.now += 499;
    EXPECT_TRUE(player->IsPlaying());
    m_clock.now += 1;
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FlashPlayerTest, MissingFileRaisesAndChangesNothing)
{
    auto player = MakePlayer();
    FlashMovieSettings settings = Movie(L"Nowhere");
    settings.SetAcceptInput(true);
    try
    {
        player->Play(settings);
        FAIL() << "no exception";
    }
    catch (const FileOpenException& error)
    {
        EXPECT_STREQ(error.what(), "(0) Error opening file \"Nowhere.swf\": file doesn't exist");
    }
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 0);
    EXPECT_EQ(m_rig.window->GetTopCover(), nullptr);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(ScreensDrawn());
}

TEST_F(FlashPlayerTest, UnplayableMovieEndsAtOnceUnderABlackCover)
{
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
    first->Play(Movie(L"Packed"));
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 1);
    second->Play(Movie(L"Short"));
    EXPECT_EQ(m_rig.window->GetSuppressRedrawCount(), 2);
    EXPECT_EQ(m_rig.window->GetTopCover(), second.get());

    second.reset();
    EXPECT_EQ(m_rig.window->GetTopCover(), first.get());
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
    Click();
    EXPECT_EQ(m_rig.journal.lines, std::vector<std::string>{});

    settings.SetAcceptInput(false);
    player->Play(settings);
    Click();
    EXPECT_EQ(m_rig.journal.lines, (std::vector<std::string>{"game.MouseDown left 5,6", "game.KeyDown 32"}));

    settings.SetAcceptInput(true);
    player->Play(settings);
    player.reset();
    Click();
    EXPECT_EQ(m_rig.journal.lines, (std::vector<std::string>{"game.MouseDown left 5,6", "game.KeyDown 32"}));
}

TEST_F(FlashPlayerTest, VolumeIsClampedToTheAudioRange)
{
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
    EXPECT_FALSE(FlashPlayer::IsAudioEnabled());
    EXPECT_EQ(FlashPlayer::GetAudioVolume(), 65535);
    EXPECT_TRUE(player->HasRootVariable());
    EXPECT_EQ(player->GetRootVariable(), L"level=3");
    EXPECT_FALSE(player->HasIntParameter());

    // Without a volume the last one stays; the switch follows every movie.
    auto next = MakePlayer();
    FlashMovieSettings quiet = Movie(L"Short");
    quiet.SetVolume(0.5f);
    next->Play(quiet);
    next->Play(Movie(L"Short"));
    EXPECT_TRUE(FlashPlayer::IsAudioEnabled());
    EXPECT_EQ(FlashPlayer::GetAudioVolume(), 32767);
    EXPECT_FALSE(next->HasRootVariable());
}
