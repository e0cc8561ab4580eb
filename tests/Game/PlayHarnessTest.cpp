// The play harness drives the real game: screens, game time, input through the
// window, focus, closing, sound slots and screenshots.
#include "Game/PlayHarness.h"

#include "Foundation/ActivationSignal.h"
#include "Foundation/GameWindow.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Random.h"
#include "Base/RandomNumberStream.h"
#include "Engine/Platform/TempFolder.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Message.h"
#include "Framework/Object.h"
#include "Framework/TimedTask.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace GameTest;

namespace
{
// Four flat 40 x 20 pictures, one per button state.
std::unique_ptr<Brantle::Graphics::ImageList> ButtonImages()
{
    auto list = std::make_unique<Brantle::Graphics::ImageList>();
    // Each of the four images gets its own name, button0 to button3, and the same opaque colour,
    // so a button looks alike in every state; with the alpha masked off, ScreenshotPixel reads
    // 0x204080 back from it.
    for (int state = 0; state < 4; ++state)
    {
        auto image = std::make_unique<Brantle::Graphics::Image>("button" + std::to_string(state), 40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                image->SetPixel(x, y, 0xFF204080u);
        list->AddImage(std::move(image));
    }
    return list;
}

// A screen filled with one colour, with three buttons, that notes what it hears.
class ButtonScreen : public Brantle::ApplicationMode
{
public:
    // Takes the image list without owning it; the fixture's m_images keeps it alive for as long as
    // any screen exists.
    explicit ButtonScreen(Brantle::Graphics::IImageList* images)
        : ApplicationMode(Brantle::ModeDrawKind::Opaque)
    {
        const Brantle::ColorF black(0, 0, 0, 1);
        auto add = [&](const char* name, float x)
        {
            // The buttons stand 200 apart on the line y = 300; the screenshot test reads (120,
            // 310) as the shown button and (320, 310), where the hidden one stands, as the
            // screen's fill.
            auto* button = new Brantle::ButtonObject(Brantle::InternedName(name), 1.0f, {x, 300.0f}, images,
                                                     0.0f, nullptr, nullptr, black);
            button->SetMuted(true);
            AddObject(button);
            return button;
        };
        add("Shown", 100.0f);
        // Each button is built visible and enabled, and only one flag changes per button, so each
        // one stands for a single reason a click is refused.
        add("Hidden", 300.0f)->SetVisible(false);
        add("Disabled", 500.0f)->SetEnabled(false);
    }

    void HandleMessage(const Brantle::Message& message) override
    {
        if (message.name == Brantle::ButtonObject::ClickMessageName())
        {
            // The sender is looked up by its id; "?" is recorded when this screen no longer holds
            // it.
            const Brantle::Object* sender = GetObject(message.sender);
            heard.push_back(std::string("click ") + (sender ? sender->GetName().c_str() : "?"));
        }
        else if (message.name == Brantle::ConfirmCloseMessage::GetMessageName())
        {
            heard.push_back("close?");
            // A cancel from any screen keeps the game open; the close test sets it on the lower
            // screen to show that every screen is still asked.
            if (cancelClose)
                static_cast<const Brantle::ConfirmCloseMessage&>(message).Cancel();
        }
    }
    Brantle::MessageResult KeyDown(int key) override
    {
        // Records the key, then hands it to the base screen so its own key handling still runs.
        heard.push_back("down " + std::to_string(key));
        return ApplicationMode::KeyDown(key);
    }
    Brantle::MessageResult KeyUp(int key) override
    {
        heard.push_back("up " + std::to_string(key));
        return ApplicationMode::KeyUp(key);
    }
    void Draw() override
    {
        Brantle::Graphics::DrawParams params;
        params.color = Brantle::ColorF(1.0f, 1.0f, 0.0f, 1.0f);
        // Fills the whole 800 x 600 canvas yellow before the base class draws the objects, so any
        // pixel no visible button covers reads 0xFFFF00.
        Brantle::Graphics::DrawFilledRect(Brantle::Rect<int>(0, 0, 800, 600), params,
                                          Brantle::Graphics::GetCurrentCanvas());
        ApplicationMode::Draw();
    }

    std::vector<std::string> heard;
    bool cancelClose = false;
};

// m_images is made before the test body runs and destroyed after it, so every harness declared in
// a test, with its screens, is gone first.
class PlayHarnessTest : public ::testing::Test
{
protected:
    // Outlives the harness and its screens.
    std::unique_ptr<Brantle::Graphics::ImageList> m_images = ButtonImages();
};

TEST_F(PlayHarnessTest, StartsOnAnEmptyScreenAndShowsPushedScreens)
{
    PlayHarness harness;
    EXPECT_EQ(harness.Stack(), std::vector<std::string>{"EmptyMode"});
    EXPECT_EQ(harness.CountLogLines("GameApplication: first screen queued"), 1);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << "only start-up groups that exist are loaded";
    // The profile folder lies directly inside the user-data folder.
    EXPECT_EQ(harness.ProfileFolder().parent_path(), harness.UserDataFolder());
    // Taken, the log so far is no longer kept (a long run would grow with it).
    EXPECT_NE(harness.TakeLog().find("GameApplication: first screen queued"), std::string::npos);
    // Log() is empty right after TakeLog, because nothing new was written in between.
    EXPECT_EQ(harness.Log(), "");

    // The window owns the screen once it is pushed, so the test never deletes it.
    auto* screen = new ButtonScreen(m_images.get());
    harness.Push(screen);
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode", "ButtonScreen"}));
    EXPECT_EQ(harness.TopAs<ButtonScreen>(), screen);
    EXPECT_NE(harness.FindAs<Brantle::ButtonObject>("Shown"), nullptr);
    // The bottom screen's database has no "Shown": the button belongs only to the pushed screen.
    EXPECT_EQ(harness.Find("Shown", harness.GetWindow()->GetModes().front()), nullptr);

    // A pop takes no new screen, so null is passed.
    harness.Push(nullptr, Brantle::ModeChangePop);
    EXPECT_EQ(harness.Stack(), std::vector<std::string>{"EmptyMode"});
}

TEST_F(PlayHarnessTest, ClicksReachOnlyShownEnabledButtons)
{
    PlayHarness harness;
    auto* screen = new ButtonScreen(m_images.get());
    harness.Push(screen);

    harness.Click("Shown");
    EXPECT_EQ(screen->heard, std::vector<std::string>{"click Shown"});

    screen->heard.clear();
    // Hidden and disabled buttons still have bounds, so TryClick sends the events and returns
    // true; the window's real path refuses them, and nothing is heard.
    EXPECT_TRUE(harness.TryClick("Hidden"));
    EXPECT_TRUE(harness.TryClick("Disabled"));
    // Click reports the hidden button as a failure and still clicks at it, yet the button hears
    // nothing.
    EXPECT_NONFATAL_FAILURE(harness.Click("Hidden"), "\"Hidden\" is hidden");
    EXPECT_EQ(screen->heard, std::vector<std::string>{});

    EXPECT_FALSE(harness.TryClick("Missing"));
    EXPECT_NONFATAL_FAILURE(harness.Click("Missing"), "no object \"Missing\"");

    // A press outside any button and a release on one is no click.
    harness.Press(10, 10);
    // The press lands outside every button and the release on "Shown", which the button does not
    // count as a click.
    harness.Release(120, 310);
    EXPECT_EQ(screen->heard, std::vector<std::string>{});
}

TEST_F(PlayHarnessTest, KeysGoToTheTopScreenOnly)
{
    PlayHarness harness;
    auto* below = new ButtonScreen(m_images.get());
    auto* top = new ButtonScreen(m_images.get());
    harness.Push(below);
    harness.Push(top);
    // VK_ESCAPE is 27, the number the screen records.
    harness.Key(Brantle::VK_ESCAPE);
    EXPECT_EQ(top->heard, (std::vector<std::string>{"down 27", "up 27"}));
    EXPECT_EQ(below->heard, std::vector<std::string>{});
}

TEST_F(PlayHarnessTest, TheSeedFixesTheRandomNumbers)
{
    // Each call builds and ends its own harness inside the lambda, keeping to one harness at a
    // time; the numbered streams 0 to 2 and the current stream are drawn after the two raw
    // numbers.
    const auto draw = [](std::uint32_t seed)
    {
        PlayHarnessOptions options;
        options.seed = seed;
        PlayHarness harness(options);
        std::vector<int> numbers{Brantle::RandomRaw(), Brantle::RandomRaw()};
        for (int id = 0; id < 3; ++id)
            numbers.push_back(Brantle::FindRandomNumberStream(id)->NextInt());
        numbers.push_back(Brantle::CurrentRandomNumberStream()->NextInt());
        return numbers;
    };
    const std::vector<int> first = draw(7);
    EXPECT_EQ(draw(7), first);
    // Seed 8 must change at least one of the six numbers.
    EXPECT_NE(draw(8), first);
}

TEST_F(PlayHarnessTest, FocusChangesRaiseTheActivationSignal)
{
    std::vector<bool> heard;
    PlayHarness harness;
    // Connected only after start-up, so just the two focus changes below are heard.
    Quillbeck::GameWindow::Get()->GetActivationSignal().connect([&heard](bool active)
                                                                { heard.push_back(active); });
    harness.Focus(false);
    harness.Focus(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(PlayHarnessTest, StepRunsFixedUpdatesOfGameTime)
{
    PlayHarness harness;
    auto* screen = new ButtonScreen(m_images.get());
    harness.Push(screen);
    Brantle::Object* button = harness.Find("Shown");
    // Steps of 0.02 s: 0.09 s is over during the fifth.
    button->AddTask(new Brantle::TimedTask(0.09f));
    harness.Step(4);
    EXPECT_TRUE(button->HasTasks());
    harness.Step();
    EXPECT_FALSE(button->HasTasks());

    // StepSeconds(0.48) runs ceil(24) = 24 steps, 0.48 s, which leaves the 0.49 s task running;
    // StepSeconds(0.02) adds one step and reaches 0.50 s.
    button->AddTask(new Brantle::TimedTask(0.49f));
    harness.StepSeconds(0.48f);
    EXPECT_TRUE(button->HasTasks());
    harness.StepSeconds(0.02f);
    EXPECT_FALSE(button->HasTasks());
    // 5 + 24 + 1 = 30 steps in all.
    EXPECT_EQ(harness.GetStepCount(), 30);
}

TEST_F(PlayHarnessTest, CloseAsksEveryScreenThenSavesTheTutorialStatus)
{
    PlayHarness harness;
    auto* below = new ButtonScreen(m_images.get());
    auto* top = new ButtonScreen(m_images.get());
    harness.Push(below);
    harness.Push(top);
    // The path is taken while the game runs; it is checked again after the close.
    const std::filesystem::path status = harness.ProfileFolder() / "TutorialEventStatus.uad";

    // A screen may keep the game open.
    below->cancelClose = true;
    // Both screens are asked even though the lower one cancels; nothing is saved, and the stack
    // keeps EmptyMode and both screens.
    EXPECT_FALSE(harness.Close());
    EXPECT_EQ(top->heard, std::vector<std::string>{"close?"});
    EXPECT_EQ(below->heard, std::vector<std::string>{"close?"});
    EXPECT_FALSE(std::filesystem::exists(status));
    EXPECT_EQ(harness.Stack().size(), 3u);

    below->cancelClose = false;
    EXPECT_TRUE(harness.Close());
    EXPECT_TRUE(harness.IsClosed());
    EXPECT_TRUE(std::filesystem::exists(status));
    // After the close the stack is empty, and no sound slot is left busy.
    EXPECT_EQ(harness.Stack(), std::vector<std::string>{});
    EXPECT_EQ(harness.CountLogLines("GameApplication: tutorial status saved"), 1);
    EXPECT_EQ(harness.Sounds().size(), 0u);
}

// A mono 16-bit WAV of a quiet square tone at the mixer's rate.
std::string ToneWav(double seconds)
{
    // At 44100 frames a second, 0.1 s gives 4410 frames, 8820 data bytes and a RIFF size of 36 +
    // 8820 = 8856.
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * 44100);
    std::string wav;
    // Writes value little-endian in the given number of bytes.
    auto put = [&wav](std::uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    wav += "RIFF";
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);         // PCM
    put(1, 2);         // mono
    put(44100, 4);     // rate
    put(44100 * 2, 4); // bytes a second
    put(2, 2);         // block
    put(16, 2);        // bits
    wav += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put((i / 50) % 2 ? 0x0400u : 0xFC00u, 2);
    return wav;
}

TEST_F(PlayHarnessTest, SoundSlotsFollowGameTime)
{
    TempFolder data;
    // A fixture data folder that holds only the sound group, so the start-up loads these two
    // sounds instead of the repository's data.
    data.Write("Sounds.xml", R"(<resources>
        <sound name="TuneLoop" src="tune" type="music"/>
        <sound name="Blip" src="blip"/>
    </resources>)");
    data.Write("tune.wav", ToneWav(0.5));
    data.Write("blip.wav", ToneWav(0.1));

    PlayHarnessOptions options;
    options.dataFolder = data.Path();
    PlayHarness harness(options);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box: "), 1) << "the missing text table, without blocking";
    namespace Sound = Brantle::BASSSoundManager;
    // A loop count of -1 makes the tune repeat; the blip plays once.
    const int tune = Sound::PlaySound("TuneLoop", -1, 1.0f);
    const int blip = Sound::PlaySound("Blip", 1, 1.0f);
    ASSERT_NE(tune, Sound::NoChannel);
    ASSERT_NE(blip, Sound::NoChannel);
    Sound::SetChannelVolume(tune, 0.5f);
    Sound::PauseChannel(blip);

    // The test expects the tune, started first, at index 0 of the list in slot order.
    std::vector<PlayHarness::SoundSlot> slots = harness.Sounds();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].slot, tune);
    EXPECT_EQ(slots[0].name, "TuneLoop");
    EXPECT_EQ(slots[0].volume, 0.5f);
    EXPECT_EQ(slots[0].loopCount, -1);
    EXPECT_TRUE(slots[0].playing);
    EXPECT_EQ(slots[1].name, "Blip");
    EXPECT_EQ(slots[1].pauseCount, 1);
    EXPECT_FALSE(slots[1].playing);
    EXPECT_EQ(harness.SoundsNamed("Tune").size(), 1u);

    // Paused, the blip waits; played, it ends after its 0.1 s of game time,
    // which stands still while the game is in the background.
    harness.Step(10);
    // Ten steps while the blip is paused leave its slot busy.
    EXPECT_EQ(harness.Sounds().size(), 2u);
    Sound::ResumeChannel(blip);
    harness.Focus(false);
    harness.Step(10);
    harness.Focus(true);
    // After the resume only these four focused steps count: 0.08 s, short of the blip's 0.1 s; two
    // more bring it to 0.12 s and end it.
    harness.Step(4);
    EXPECT_EQ(harness.SoundsNamed("Blip").size(), 1u);
    harness.Step(2);
    EXPECT_EQ(harness.SoundsNamed("Blip").size(), 0u);
    // The repeating tune plays on past its end.
    harness.Step(40);
    // Forty more steps take 0.8 s, well past the tune's 0.5 s length.
    EXPECT_EQ(harness.SoundsNamed("TuneLoop").size(), 1u);
}

// The picture goes to <build>/artifacts/PlayHarness.png.
TEST_F(PlayHarnessTest, ScreenshotWritesTheFrame)
{
    PlayHarness harness;
    harness.Push(new ButtonScreen(m_images.get()));
    const std::filesystem::path file =
        std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts/PlayHarness.png";
    // Removed first, so the exists check below proves that this run wrote the file.
    std::filesystem::remove(file);
    if (!harness.Screenshot("PlayHarness"))
        GTEST_SKIP() << "no renderer here: " << harness.Log();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Alpha is masked off, so only the colour is compared.
    EXPECT_EQ(harness.ScreenshotPixel(10, 10) & 0xFFFFFFu, 0xFFFF00u) << "the screen's fill";
    EXPECT_EQ(harness.ScreenshotPixel(120, 310) & 0xFFFFFFu, 0x204080u) << "the shown button";
    EXPECT_EQ(harness.ScreenshotPixel(320, 310) & 0xFFFFFFu, 0xFFFF00u) << "the hidden button";
    // Drawing goes on through the renderer.
    harness.Step(2);
    EXPECT_TRUE(harness.Screenshot("PlayHarness"));
}
} // namespace
