/*
 * Checks that the survey constants load from a constants file and that LaunchSurveyIfRequested
 * hands only a web address to the desktop opener. SetUp writes a shell script under the opener's
 * name into a temporary bin folder and makes that folder the whole PATH. Any launch therefore runs
 * the script, which records its arguments in a marker file. Tests load constants, call the
 * launcher and poll for the marker. TearDown restores PATH and resets both constants, which are
 * global and would otherwise carry into later tests.
 */
#include "Foundation/GameConstants.h"

#include "Base/Log.h"
#include "Base/NamedConstants.h"
#include "Engine/Platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace Quillbeck;

namespace
{
// A stand-in for the desktop's opener, first on PATH: it writes its argument
// count and arguments, one per line, to a file.
class SurveyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        const auto opener =
            m_temp.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + Marker().string() +
                                             ".part\"\n/bin/mv \"" + Marker().string() + ".part\" \"" +
                                             Marker().string() + "\"\n");
        // Owner read, write and execute, which the shell needs to run the script.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // The final 1 makes setenv overwrite the current value.
        setenv("PATH", (m_temp.Path() / "bin").c_str(), 1);
    }

    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        LAUNCH_SURVEY.Parse(L"0");
        SURVEY_URL.Parse(L"");
    }

    std::filesystem::path Marker() const { return m_temp.Path() / "opened.txt"; }

    void LoadConstants(const std::string& content)
    {
        // Each call rewrites constants.txt and loads it again, so the latest content wins.
        Brantle::LoadConstantsFromFile(m_temp.Write("constants.txt", content).wstring());
    }

    // What the opener received, or "" when it did not run within a few seconds.
    std::string WaitForOpener(std::chrono::milliseconds limit) const
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            if (std::filesystem::exists(Marker()))
                return TempFolder::ReadAll(Marker());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    TempFolder m_temp;
    std::string m_oldPath;
};
} // namespace

TEST_F(SurveyTest, ConstantsComeFromTheFile)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"1", 1}, {" 2x", 2}, {"yes", 0}, {"-3", -3}};
    for (const auto& c : cases)
    {
        LoadConstants(std::string("[Constants]\nLAUNCH_SURVEY=") + c.text +
                      "\nSURVEY_URL=https://a.example/\n");
        EXPECT_EQ(LAUNCH_SURVEY.GetValue(), c.value) << c.text;
    }
    EXPECT_EQ(SURVEY_URL.GetValue(), L"https://a.example/");
}

TEST_F(SurveyTest, FileUrlOpensNothingAndIsLogged)
{
    LoadConstants("[Constants]\nLAUNCH_SURVEY=1\nSURVEY_URL=file:///etc/passwd\n");
    Brantle::Log::Capture log;
    EXPECT_FALSE(LaunchSurveyIfRequested());
    EXPECT_TRUE(log.Contains("UrlLauncher: not opening \"file:///etc/passwd\""));
    // A refused launch returns false, and the short wait shows the opener never started.
    EXPECT_EQ(WaitForOpener(std::chrono::milliseconds(300)), "");
}

TEST_F(SurveyTest, WebUrlIsPassedAsOneArgument)
{
    // The query holds shell syntax. A printed count of 1 followed by the unchanged text shows that
    // it arrived as one literal argument, and the absent pwned file shows that none of it ran.
    const std::string url = "https://survey.example.com/q?a=1&b=$(touch${IFS}pwned)";
    LoadConstants("[Constants]\nLAUNCH_SURVEY=1\nSURVEY_URL=" + url + "\n");
    EXPECT_TRUE(LaunchSurveyIfRequested());
    EXPECT_EQ(WaitForOpener(std::chrono::seconds(10)), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SurveyTest, NothingOpensUnlessAsked)
{
    LoadConstants("[Constants]\nLAUNCH_SURVEY=0\nSURVEY_URL=https://survey.example.com/\n");
    EXPECT_FALSE(LaunchSurveyIfRequested());
    // A key outside the [Constants] section does not turn the launch on.
    LoadConstants("[Other]\nLAUNCH_SURVEY=1\n");
    EXPECT_FALSE(LaunchSurveyIfRequested());
    EXPECT_EQ(WaitForOpener(std::chrono::milliseconds(300)), "");
}
