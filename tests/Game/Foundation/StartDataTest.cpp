// The start-up data shipped in data/ loads cleanly.
#include "Foundation/GameConstants.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/GameTips.h"
#include "Foundation/XmlReader.h"

#include "Base/Log.h"
#include "Base/NamedConstants.h"
#include "Platform/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillbeck;

namespace
{
// The empty wide literal joins the macro's path into one wide string naming the data folder of the
// source tree.
const std::wstring DataFolder = L"" QUILLBECK_SOURCE_DIR "/data";
}

TEST(StartDataTest, TextTableAndTipsLoad)
{
    Brantle::Platform::FileSystem files({DataFolder, L"", L""});
    files.Init();
    // XmlReader reads through this file system until it is reset at the end, before files is shut
    // down.
    XmlReader::SetFileSystem(&files);

    // Loading the text table must write nothing to the log.
    Brantle::Log::Capture log;
    GameTextManager::Instance()->Load(TextTableFileName);
    EXPECT_EQ(log.Text(), "");
    // Keys scorestext.DefaultPlayer.0 to .9 must all exist.
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(GameTextManager::Instance()->HasText("scorestext.DefaultPlayer." + std::to_string(k)))
            << k;
    // Each department needs a plain and a Caps text.
    for (const char* department : DepartmentNames)
    {
        EXPECT_TRUE(GameTextManager::Instance()->HasText(std::string("gametext.") + department));
        EXPECT_TRUE(GameTextManager::Instance()->HasText(std::string("gametext.") + department + "Caps"));
    }

    XmlReader settings(Brantle::FileSpec(1, GameSettingsFileName, L".xml"));
    // Cleared first, as the tips singleton may hold entries from earlier loads.
    GameTips::Instance()->Clear();
    GameTips::Instance()->Load(settings, settings.GetRequiredChild(settings.GetRootNode(), "GameSettings"));
    EXPECT_GE(GameTips::Instance()->GetTips().size(), 5u);
    EXPECT_NE(GameTips::Instance()->GetRandomTip(1), L"");

    XmlReader::SetFileSystem(nullptr);
    files.Shutdown();
}

TEST(StartDataTest, ConstantsAskForNoSurvey)
{
    // A nonzero value first, so the 0 checked below can only come from the constants file.
    LAUNCH_SURVEY.Parse(L"7");
    Brantle::LoadConstants(L"constants", DataFolder);
    EXPECT_EQ(LAUNCH_SURVEY.GetValue(), 0);
    EXPECT_FALSE(LaunchSurveyIfRequested());
}
