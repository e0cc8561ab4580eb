// The lesson movie over the play screen: it plays with the menu music and
// pops itself at its end.
#include "Game/PlayHarness.h"

#include "Foundation/FlashPlayer.h"
#include "Foundation/MenuMusic.h"
#include "Screens/GameIntroHelpMode.h"

#include "Framework/Window.h"

#include <gtest/gtest.h>

using GameTest::PlayHarness;

namespace
{
TEST(GameIntroHelpModeTest, PlaysTheLessonAndPopsAtItsEnd)
{
    PlayHarness h;
    // The tune's channel of an earlier game in this process is gone.
    Quillbeck::MenuMusic::Instance()->Stop();
    h.Push(new Quillbeck::GameIntroHelpMode);
    auto* help = h.TopAs<Quillbeck::GameIntroHelpMode>();
    ASSERT_TRUE(help);
    Quillbeck::FlashPlayer* player = help->GetPlayer();
    ASSERT_TRUE(player && player->IsPlaying());
    EXPECT_TRUE(player->GetSettings().GetAcceptInput());
    EXPECT_EQ(h.SoundsNamed(Quillbeck::MenuMusic::SoundName).size(), 1u);
    const double seconds = player->GetHeader().GetFrameCount() / player->GetHeader().GetFrameRate();
    h.StepSeconds(static_cast<float>(seconds) - 1.0f);
    EXPECT_EQ(h.Stack().back(), "GameIntroHelpMode");
    h.StepSeconds(2.0f);
    EXPECT_EQ(h.Stack(), std::vector<std::string>{"EmptyMode"});
}
} // namespace
