#include "Base/Log.h"

#include "Engine/Platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace Brantle;

TEST(LogTest, LongMessagesAreDropped)
{
    struct Case
    {
        std::size_t length;
        bool written;
    };
    const Case cases[] = {{0, false}, {1, true}, {1023, true}, {1024, false}, {5000, false}};
    for (const Case& c : cases)
    {
        const std::string text(c.length, 'x');
        Log::Capture capture;
        BRANTLE_LOG("%s", text.c_str());
        EXPECT_EQ(capture.Text(), c.written ? text : std::string()) << c.length;
    }
}

TEST(LogTest, CapturesNestAndFormat)
{
    Log::Capture outer;
    BRANTLE_LOG("Test: %d %s\n", 7, "seven");
    {
        Log::Capture inner;
        BRANTLE_LOG("Test: inner\n");
        EXPECT_EQ(inner.Text(), "Test: inner\n");
    }
    BRANTLE_LOG("Test: after\n");
    EXPECT_EQ(outer.Text(), "Test: 7 seven\nTest: inner\nTest: after\n");
}

// A long run reads its capture as it goes; what it took is gone from the capture.
TEST(LogTest, TakeHandsOverTheTextAndForgetsIt)
{
    Log::Capture capture;
    BRANTLE_LOG("Test: one\n");
    EXPECT_EQ(capture.Take(), "Test: one\n");
    EXPECT_EQ(capture.Text(), "");
    BRANTLE_LOG("Test: two\n");
    EXPECT_EQ(capture.Take(), "Test: two\n");
    EXPECT_EQ(capture.Take(), "");
}

// The program holds its first messages until it knows where its log goes:
// they then come first in the file or on stderr, and are not lost when the
// program stops before it knows.
TEST(LogTest, HeldMessagesComeFirstWhereTheLogGoes)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Path() / "LOG.TXT";
    Log::Hold();
    BRANTLE_LOG("Test: held\n");
    Log::SetFile(std::fopen(path.c_str(), "w"));
    BRANTLE_LOG("Test: written\n");
    Log::SetFile(nullptr);
    EXPECT_EQ(TempFolder::ReadAll(path), "Test: held\nTest: written\n");

    Log::Hold();
    BRANTLE_LOG("Test: held again\n");
    testing::internal::CaptureStderr();
    Log::UseStandardError();
    BRANTLE_LOG("Test: on stderr\n");
    Log::SetFile(nullptr);
    BRANTLE_LOG("Test: nowhere\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Test: held again\nTest: on stderr\n");

    // Held up to the limit; released to stderr.
    Log::Hold();
    const std::string line(999, 'x');
    for (std::size_t written = 0; written <= Log::HeldLimit; written += line.size() + 1)
        BRANTLE_LOG("%s\n", line.c_str());
    testing::internal::CaptureStderr();
    Log::ReleaseHeld();
    BRANTLE_LOG("Test: nowhere\n");
    const std::string released = testing::internal::GetCapturedStderr();
    EXPECT_EQ(released.size(), Log::HeldLimit / 1000 * 1000);
    EXPECT_EQ(released.substr(0, 1000), line + "\n");
}
