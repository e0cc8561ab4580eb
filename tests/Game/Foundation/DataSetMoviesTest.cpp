// The movies of the data set (data/movies, written by tools/make-movies.py)
// play through the player from start to end: they load without a log line,
// carry sound, end by themselves within their length, and draw real pictures.
// Frames of "employee_basics_01" go to <build>/artifacts/movie-*.png.
#include "Foundation/FlashPlayer.h"

#include "Game/GameWindowRig.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Graphics/PngWriter.h"
#include "Graphics/Image.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace Quillbeck;
using namespace GameTest;

namespace
{
// The different colours of a frame, counted on a coarse grid.
std::size_t Colours(const Brantle::Graphics::Image& image)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.GetHeight(); y += 8)
        for (int x = 0; x < image.GetWidth(); x += 8)
            colours.insert(image.GetPixel(x, y) & 0xF0F0F0);
    return colours.size();
}
} // namespace

TEST(DataSetMoviesTest, EveryMoviePlaysWithSoundToItsEnd)
{
    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data" / "movies";
    const std::filesystem::path artifacts = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    Brantle::Graphics::Testing::DejaVuFiles fonts;
    GameWindowRig rig;
    Brantle::Testing::MemoryFileSystem files;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().stem().string();
        files.AddFile(Brantle::FromUtf8(name) + L".swf",
                      Brantle::Graphics::Testing::ReadSourceFile("data/movies/" + name + ".swf"));
        names.push_back(name);
    }
    for (const char* expected : {"Commercial", "employee_basics_01", "Prologue", "Epilogue", "ExpertEpilogue",
                                 "FashionIntro", "ToysOutro", "LuxuryIntro"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    for (const std::string& name : names)
    {
        FakeClock clock;
        FlashPlayer player(rig.window.get(), &files, &clock);
        FlashMovieSettings settings;
        settings.SetName(Brantle::FromUtf8(name));
        settings.SetVariableText(L"Level 1");
        Brantle::Log::Capture log;
        player.Play(settings);
        EXPECT_TRUE(player.IsPlaying()) << name;
        const bool lesson = name == "employee_basics_01";
        const std::uint32_t start = clock.now;
        std::uint32_t seconds = 0;
        for (; player.IsPlaying() && seconds < 60; ++seconds)
        {
            clock.now = start + seconds * 1000;
            player.Update();
            if (seconds == 0)
            {
                EXPECT_EQ(player.GetSoundChannels().size(), 1u) << name << ": the music starts at once";
            }
            if (seconds % 3 == 1 || (lesson && (seconds == 14 || seconds == 21 || seconds == 33)))
            {
                Brantle::Graphics::Image* frame = player.GetCoverImage();
                ASSERT_NE(frame, nullptr) << name;
                EXPECT_GT(Colours(*frame), 12u) << name << " at " << seconds << " s";
                if (lesson && (seconds == 14 || seconds == 21 || seconds == 33))
                {
                    std::string error;
                    const std::string path =
                        (artifacts / ("movie-" + name + "-" + std::to_string(seconds) + "s.png")).string();
                    EXPECT_TRUE(Brantle::Graphics::Testing::WritePng(path, *frame, error)) << error;
                }
            }
        }
        EXPECT_FALSE(player.IsPlaying()) << name << " ends by itself";
        EXPECT_GE(seconds, lesson ? 30u : 8u) << name;
        EXPECT_LE(seconds, lesson ? 46u : 16u) << name;
        EXPECT_EQ(log.Text().find("not supported"), std::string::npos) << name << ": " << log.Text();
        EXPECT_EQ(log.Text().find("cannot"), std::string::npos) << name << ": " << log.Text();
    }
}
