// The movies of the data set (data/movies, written by tools/make-movies.py)
// play through the player from start to end: they load without a log line,
// carry sound, end by themselves within their length, and draw real pictures.
// Under an X server (tests/System/MovieScreenshots.sh) the game window shows
// "employee_basics_01" and three of its frames go to <build>/artifacts/movie-*.png.
#include "Foundation/FlashPlayer.h"

#include "Game/GameWindowRig.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Framework/WindowFakes.h"
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Graphics/PngWriter.h"
#include "Graphics/CDisplay.h"
#include "Graphics/Image.h"
#include "Platform/INativeWindow.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// Loads a movie from data/movies in the source tree by its bare name, adding ".swf"; both tests
// feed the result into an in-memory file system.
std::string ReadMovie(const std::string& name)
{
    return Brantle::Graphics::Testing::ReadSourceFile("data/movies/" + name + ".swf");
}

// The game window on SDL that keeps what it drew last, read from the back
// buffer just before the frame is shown.
class ShotWindow : public GameWindow
{
public:
    using GameWindow::GameWindow;
    // Reads the whole back buffer into shown on every draw and ignores the width and height it
    // reports. If the display is not a CDisplay, shown keeps what it held before.
    void DrawOverlay() override
    {
        auto* display = dynamic_cast<Brantle::Graphics::CDisplay*>(GetDisplay());
        int width = 0, height = 0;
        if (display)
            display->ReadBackBuffer(shown, width, height);
    }
    // Pixels of the last read-back. It is empty until the first draw, and the screenshot test
    // expects exactly 800×600 entries.
    std::vector<std::uint32_t> shown;
};
} // namespace

TEST(DataSetMoviesTest, EveryMoviePlaysWithSoundToItsEnd)
{
    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data" / "movies";
    Brantle::Graphics::Testing::DejaVuFiles fonts;
    GameWindowRig rig;
    Brantle::Testing::MemoryFileSystem files;
    std::vector<std::string> names;
    // Every file in the folder is registered under its stem plus ".swf", whatever its own
    // extension is. The names list then decides which movies are played.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().stem().string();
        files.AddFile(Brantle::FromUtf8(name) + L".swf", ReadMovie(name));
        names.push_back(name);
    }
    // Spot checks that the movies the game names by itself are among them.
    for (const char* expected : {"Commercial", "employee_basics_01", "Prologue", "Epilogue", "ExpertEpilogue",
                                 "FashionIntro", "ToysOutro", "LuxuryIntro"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    for (const std::string& name : names)
    {
        // Each movie gets a fresh clock, so its one-second steps start from its own starting time.
        FakeClock clock;
        FlashPlayer player(rig.window.get(), &files, &clock);
        FlashMovieSettings settings;
        settings.SetName(Brantle::FromUtf8(name));
        settings.SetVariableText(L"Level 1");
        // The capture is opened before Play, so lines written while the movie loads are checked at
        // the end too.
        Brantle::Log::Capture log;
        player.Play(settings);
        EXPECT_TRUE(player.IsPlaying()) << name;
        const bool lesson = name == "employee_basics_01";
        const std::uint32_t start = clock.now;
        std::uint32_t seconds = 0;
        // Time advances in whole seconds, for at most 60 updates. For example, if the player stops
        // during the update at second 11, the increment still runs, the condition fails, and
        // seconds ends at 12, inside the 8 to 16 range for ordinary movies.
        for (; player.IsPlaying() && seconds < 60; ++seconds)
        {
            clock.now = start + seconds * 1000;
            player.Update();
            if (seconds == 0)
            {
                EXPECT_EQ(player.GetSoundChannels().size(), 1u) << name << ": the music starts at once";
            }
            // Frames are checked at seconds 1, 4, 7 and so on, one every three seconds.
            if (seconds % 3 == 1)
            {
                Brantle::Graphics::Image* frame = player.GetCoverImage();
                ASSERT_NE(frame, nullptr) << name;
                EXPECT_GT(Colours(*frame), 12u) << name << " at " << seconds << " s";
                if (std::getenv("QUILLBECK_MOVIE_FRAMES"))
                {
                    // Every checked frame for a person to look at.
                    const std::filesystem::path artifacts =
                        std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts" / "movies";
                    std::filesystem::create_directories(artifacts);
                    std::string error;
                    const std::string path =
                        (artifacts / (name + "-" + std::to_string(seconds) + ".png")).string();
                    EXPECT_TRUE(Brantle::Graphics::Testing::WritePng(path, *frame, error)) << error;
                }
            }
        }
        EXPECT_FALSE(player.IsPlaying()) << name << " ends by itself";
        // The lesson movie must last 30 to 46 seconds; every other movie must last 8 to 16.
        EXPECT_GE(seconds, lesson ? 30u : 8u) << name;
        EXPECT_LE(seconds, lesson ? 46u : 16u) << name;
        EXPECT_EQ(log.Text().find("not supported"), std::string::npos) << name << ": " << log.Text();
        EXPECT_EQ(log.Text().find("cannot"), std::string::npos) << name << ": " << log.Text();
    }
}

TEST(MovieScreenshotTest, TheLessonMovieShowsInTheGameWindow)
{
    // Skipped unless the variable is set, because a real SDL window needs a display.
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/MovieScreenshots.sh";
    Brantle::Graphics::Testing::DejaVuFiles fonts;
    FrameworkTest::WindowTestApplication application;
    FrameworkTest::Journal journal;
    FrameworkTest::FakeDisplayModeStore store;
    // The store reports a saved windowed mode, so Create opens a window instead of a full screen.
    store.hasRecord = true;
    store.record = Brantle::DisplayModeWindowed;
    Brantle::Window::Backend backend;
    backend.nativeWindow = &Brantle::Platform::CreateSdlWindow;
    backend.displayModeStore = &store;
    ShotWindow window(backend);
    window.Create();
    window.Show();
    // Pushes a recording mode and updates once, so that the window has a current mode before Draw
    // is called.
    window.RequestModeChange(new FrameworkTest::RecordingMode(journal, "game"), Brantle::ModeChangePush);
    window.Update(0.02f);

    Brantle::Testing::MemoryFileSystem files;
    files.AddFile(L"employee_basics_01.swf", ReadMovie("employee_basics_01"));
    FakeClock clock;
    FlashPlayer player(&window, &files, &clock);
    FlashMovieSettings settings;
    settings.SetName(L"employee_basics_01");
    player.Play(settings);
    const std::filesystem::path artifacts = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    const std::uint32_t start = clock.now;
    int shot = 0;
    // Three moments in the movie become movie-1.png, movie-2.png and movie-3.png, in that order.
    for (const std::uint32_t seconds : {14u, 21u, 33u})
    {
        clock.now = start + seconds * 1000;
        window.Draw();
        ASSERT_EQ(window.shown.size(), 800u * 600u);
        Brantle::Graphics::Image image("movie", 800, 600);
        // Copies the read-back into an Image, so that the same colour count and PNG writer serve
        // both tests.
        std::copy(window.shown.begin(), window.shown.end(), image.GetPixels());
        EXPECT_GT(Colours(image), 12u) << seconds;
        std::string error;
        const std::string path = (artifacts / ("movie-" + std::to_string(++shot) + ".png")).string();
        EXPECT_TRUE(Brantle::Graphics::Testing::WritePng(path, image, error)) << error;
    }
}
