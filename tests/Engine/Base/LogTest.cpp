#include "Base/Log.h"

#include <gtest/gtest.h>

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
