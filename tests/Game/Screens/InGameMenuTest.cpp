// The pause menu over play, its two confirmations, and the new-feature intro.
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/Image.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/InGameMenuMode.h"
#include "Screens/MainMenuMode.h"
#include "Screens/NewFeatureIntroMode.h"
#include "Screens/QuitConfirmMode.h"

#include <filesystem>

using namespace Quillbeck;
using GameTest::PlayHarness;
using MenuTest::Last;

namespace
{
// The fixture owns one harness per test.
class InGameMenuTest : public ::testing::Test
{
protected:
    // A career level at play, its intro screens closed.
    void Play(int level)
    {
        // The progression and the current level (first argument 0, then the level) are set before
        // the push, so the play screen starts that career level.
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, level);
        // With false the play screen starts a career level; the screenshot test shows that true
        // opens the endless shift intro instead.
        harness.Push(new GameMode(false));
    }
    void CloseAbove(const std::string& screen)
    {
        // The loop pops at most five screens and stops as soon as the named screen is on top. This
        // closes the intro screens that play opens, and it bounds the loop when the screen is
        // never reached.
        for (int k = 0; k < 5 && harness.Stack().back() != screen; ++k)
            harness.Push(nullptr, Brantle::ModeChangePop);
    }
    void Slide() { harness.StepSeconds(MenuTest::SlideSeconds); }
    // The test checks this path to see that leaving career play writes no endless save.
    std::filesystem::path SavePath() const { return harness.ProfileFolder() / "EndlessSave.uad"; }

    PlayHarness harness;
};

TEST_F(InGameMenuTest, MainMenuNoReturnsAndYesLeaves)
{
    Play(0);
    CloseAbove("GameMode");
    harness.Step(5);
    // After a few frames of play, Escape opens the pause menu over the play screen.
    harness.Key(Brantle::VK_ESCAPE);
    Slide();
    // Last(…, 2) compares only the two top screens, whatever lies beneath them.
    ASSERT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "InGameMenuMode"}));

    harness.Click("MainMenu");
    Slide();
    ASSERT_EQ(harness.Stack().back(), "MainMenuConfirmMode");
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("ConfirmText")->GetText(),
              GameTextManager::Instance()->GetText("gametext.MainMenuConfirm"));
    harness.Click("No");
    // The confirmation takes 0.7 s to leave and put the menu back on top.
    harness.StepSeconds(0.7f);
    ASSERT_EQ(harness.Stack().back(), "InGameMenuMode");
    // The menu slides in again, with its sound.
    harness.Step();
    // The check asks for at least one play, because the menu's first slide-in may have played the
    // same sound.
    EXPECT_EQ(harness.SoundsNamed("SFX_MiniMenuDown").size() >= 1u, true);

    Slide();
    harness.Click("MainMenu");
    Slide();
    harness.Click("Yes");
    Slide();
    EXPECT_EQ(harness.Stack(), std::vector<std::string>{"MainMenuMode"});
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// Quitting saves an endless run first (and a career level nothing), then
// closes the program.
TEST(QuitConfirmModeTest, QuitSavesOnlyAnEndlessRun)
{
    // Each pass uses its own harness because "Yes" closes the program.
    for (const bool endless : {true, false})
    {
        SCOPED_TRACE(endless);
        PlayHarness game;
        LevelManager::Instance()->LoadProgression();
        ResetEndlessGame();
        // The run has a shift number before the menu opens, but only the endless menu writes the
        // save.
        EndlessGame::Instance()->SetShiftNumber(2);
        game.Push(new InGameMenuMode(endless));
        game.StepSeconds(MenuTest::SlideSeconds);
        game.Click("Quit");
        game.StepSeconds(MenuTest::SlideSeconds);
        ASSERT_EQ(game.Stack().back(), "QuitConfirmMode");
        EXPECT_EQ(game.FindAs<Brantle::TextSpriteObject>("ConfirmText")->GetText(),
                  GameTextManager::Instance()->GetText(endless ? "gametext.QuitConfirmEndless"
                                                               : "gametext.QuitConfirm"));
        const std::filesystem::path save = game.ProfileFolder() / "EndlessSave.uad";
        game.Click("Yes");
        EXPECT_EQ(std::filesystem::exists(save), endless);
        // The close takes effect within the next three steps.
        game.Step(3);
        EXPECT_TRUE(game.IsClosed());
    }
}

// The main menu's "Exit": the career wording, "No" back to the menu, and the
// character crying while the pointer is on "Yes".
TEST_F(InGameMenuTest, ExitFromTheMainMenu)
{
    harness.Push(new MainMenuMode(), Brantle::ModeChangeReplace);
    harness.Push(new QuitConfirmMode(false));
    Slide();
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("ConfirmText")->GetText(),
              GameTextManager::Instance()->GetText("gametext.QuitConfirm"));
    AnimatedSpriteObject* character = harness.TopAs<QuitConfirmMode>()->GetCharacter();
    ASSERT_NE(character, nullptr);
    // The character starts in "sad" and changes only while the pointer is over "Yes".
    EXPECT_TRUE(character->IsAnimationPlaying("sad"));

    const Brantle::Rect<float> yes = harness.FindAs<Brantle::ButtonObject>("Yes")->GetBounds();
    harness.Move(yes.x + yes.width / 2, yes.y + yes.height / 2);
    harness.Step();
    EXPECT_TRUE(character->IsAnimationPlaying("cry"));
    // A point 40 to the left of and 60 above the button's corner lies outside it, so the animation
    // returns to "sad".
    harness.Move(yes.x - 40.0f, yes.y - 60.0f);
    harness.Step();
    EXPECT_TRUE(character->IsAnimationPlaying("sad"));

    harness.Click("No");
    Slide();
    EXPECT_EQ(harness.Stack(), std::vector<std::string>{"MainMenuMode"});
}

// This returns the loaded image for the name, so the test can compare it by pointer with what the
// intro shows.
Brantle::Graphics::Image* Image(const char* name)
{
    return Brantle::ResourcePtr<Brantle::Graphics::Image>(name).Get();
}

TEST_F(InGameMenuTest, FeaturePictureByLabelKey)
{
    struct Case
    {
        const char* key;
        const char* image;
        float scale;
    };
    // An unknown label key falls back to the gift picture at full scale.
    for (const Case& c : {Case{"gameintrotext.Storage", "StorageIntroImage", 0.5f},
                          Case{"gameintrotext.Kids", "KidsIntroImage", 0.7f},
                          Case{"gameintrotext.Unknown", "GiftIntroImage", 1.0f}})
    {
        SCOPED_TRACE(c.key);
        harness.Push(new NewFeatureIntroMode(L"Explained.", L"Title", c.key));
        auto* picture = harness.FindAs<Brantle::ImageSpriteObject>("NewFeatureImage");
        ASSERT_NE(Image(c.image), nullptr);
        EXPECT_EQ(picture->GetImage(), Image(c.image));
        EXPECT_FLOAT_EQ(picture->GetScale().x, c.scale);
        EXPECT_FLOAT_EQ(picture->GetScale().y, c.scale);
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("LabelText")->GetText(), L"Title");
        EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("IntroText")->GetText(), L"Explained.");
        // The test pops each intro before the next case, so the next lookup finds the new one.
        harness.Push(nullptr, Brantle::ModeChangePop);
    }
}

// The store owner pops up once the dialog has settled.
TEST_F(InGameMenuTest, OwnerGrowsAfterTheSlide)
{
    harness.Push(new NewFeatureIntroMode(L"", L"", "gameintrotext.Gift"));
    auto* owner = harness.FindAs<Brantle::ImageSpriteObject>("Boffo");
    // Until 0.58 s the owner stays at scale 0. By 0.72 s it is part grown, and by 0.92 s it is at
    // full size on both axes.
    harness.StepSeconds(0.58f);
    EXPECT_FLOAT_EQ(owner->GetScale().x, 0.0f);
    harness.StepSeconds(0.14f);
    EXPECT_GT(owner->GetScale().x, 0.2f);
    EXPECT_LT(owner->GetScale().x, 0.8f);
    harness.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(owner->GetScale().x, 1.0f);
    EXPECT_FLOAT_EQ(owner->GetScale().y, 1.0f);
}

// A level with a new feature opens its intro over play; "OkButton" closes it at once.
TEST_F(InGameMenuTest, LevelOpensItsFeatureIntro)
{
    // Level 1 opens the Teens intro over play. CloseAbove pops any screens above it first.
    Play(1);
    CloseAbove("NewFeatureIntroMode");
    ASSERT_EQ(harness.Stack().back(), "NewFeatureIntroMode");
    EXPECT_EQ(harness.TopAs<NewFeatureIntroMode>()->GetLabelKey(), "gameintrotext.Teens");
    EXPECT_EQ(harness.FindAs<Brantle::ImageSpriteObject>("NewFeatureImage")->GetImage(),
              Image("TeensIntroImage"));
    harness.StepSeconds(MenuTest::SlideSeconds);
    harness.Click("OkButton");
    harness.Step();
    // One step after the click the intro is gone from the top, and only the screens down to the
    // play screen remain to close.
    EXPECT_NE(harness.Stack().back(), "NewFeatureIntroMode");
    CloseAbove("GameMode");
    EXPECT_EQ(harness.Stack().back(), "GameMode");
}
} // namespace
