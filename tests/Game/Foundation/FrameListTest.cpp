/*
 * Checks ParseFrameList and SpriteAnimation against fixed tables. Good lists must expand to exact
 * frame vectors. Bad lists must throw messages that are compared byte for byte through MessageOf,
 * which turns every parse into a string, so a missing error shows up as a mismatch. The
 * SpriteAnimation tests cover how the rate comes from frames per second or from a duration, which
 * argument check runs first, and how copying treats the linked-animation pointer.
 */
#include "Foundation/FrameList.h"
#include "Foundation/SpriteAnimation.h"

#include "Base/EngineError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
struct GoodList
{
    const char* text;
    std::vector<int> frames;
};

// Ranges run in either direction and include both ends, so 9-7 gives 9, 8, 7. Blanks, tabs and
// newlines may surround any token, leading zeros are read as decimal, and text with no tokens
// yields no frames.
const GoodList GoodLists[] = {
    {"0-3, 5, 9-7", {0, 1, 2, 3, 5, 9, 8, 7}},
    {"", {}},
    {" \t ", {}},
    {"5-2", {5, 4, 3, 2}},
    {"4-4", {4}},
    {"007,10", {7, 10}},
    {"1,\n2 ,\t3", {1, 2, 3}},
    {"2147483647", {2147483647}},
};

// Unrecognized marks a character the lexer cannot read, such as ';', '+' or a carriage return, and
// has no full stop. Illegal marks a readable token in the wrong place, such as a leading minus or
// a second dash. A newline advances the line count, as in the two line-2 cases.
struct BadList
{
    const char* text;
    const char* message;
};

// Byte for byte, including the blank after the full stop of the illegal-token texts.
const BadList BadLists[] = {
    {"1,,2", "illegal token ',' in sprite animation frame list string \"1,,2\" (line 1, pos 3). "
             "(Expected an integer)."},
    {"1 2", "illegal token '2' in sprite animation frame list string \"1 2\" (line 1, pos 4). "
            "(Expected ',')."},
    {"1,", "illegal token '<end of list>' in sprite animation frame list string \"1,\" (line 1, pos 3). "
           "(Expected an integer)."},
    {"-1", "illegal token '-' in sprite animation frame list string \"-1\" (line 1, pos 1). "},
    {",", "illegal token ',' in sprite animation frame list string \",\" (line 1, pos 1). "},
    {"1;2", "unrecognized token ';' in sprite animation frame list string \"1;2\" (line 1, pos 2)"},
    {"+1", "unrecognized token '+' in sprite animation frame list string \"+1\" (line 1, pos 1)"},
    {"1\r\n2", "unrecognized token '\r' in sprite animation frame list string \"1\r\n2\" (line 1, pos 2)"},
    {"0-", "illegal token '<end of list>' in sprite animation frame list string \"0-\" (line 1, pos 3). "
           "(Expected an integer)."},
    {"1-2-3", "illegal token '-' in sprite animation frame list string \"1-2-3\" (line 1, pos 4). "
              "(Expected ',')."},
    {"1,\n 22 x",
     "unrecognized token 'x' in sprite animation frame list string \"1,\n 22 x\" (line 2, pos 5)"},
    {"1,\n 22 3", "illegal token '3' in sprite animation frame list string \"1,\n 22 3\" (line 2, pos 6). "
                  "(Expected ',')."},
    {"0,\xC3\xA9",
     "unrecognized token '\xC3' in sprite animation frame list string \"0,\xC3\xA9\" (line 1, pos 3)"},
    // Digits past int, and ranges too long for any image list.
    {"2147483648", "illegal token '2147483648' in sprite animation frame list string \"2147483648\" "
                   "(line 1, pos 11). (Integer out of range)."},
    {"0-65536", "illegal token '65536' in sprite animation frame list string \"0-65536\" (line 1, pos 8). "
                "(Too many frames)."},
};

// Returns the message of the first runtime_error thrown, or a marker text when the list parses.
std::string MessageOf(const std::string& text)
{
    try
    {
        ParseFrameList(text);
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "(no error)";
}
} // namespace

TEST(FrameListTest, GoodLists)
{
    for (const GoodList& list : GoodLists)
        EXPECT_EQ(ParseFrameList(list.text), list.frames) << list.text;
    // 0-65535 is exactly MaxFrameCount frames; 0-65536 in BadLists, one frame more, is refused as
    // too many.
    EXPECT_EQ(ParseFrameList("0-65535").size(), MaxFrameCount);
}

TEST(FrameListTest, ErrorTextsByteForByte)
{
    for (const BadList& list : BadLists)
        EXPECT_EQ(MessageOf(list.text), list.message) << list.text;
}

TEST(FrameListTest, ErrorsAreTheEnginesError)
{
    // An illegal token and an unrecognized character both surface as the engine's error type.
    EXPECT_THROW(ParseFrameList("1,,2"), Brantle::engine_error);
    EXPECT_THROW(ParseFrameList("a"), Brantle::engine_error);
}

TEST(FrameListTest, LongListsAreReadWhole)
{
    // Far beyond the old 1,023-character attribute limit.
    std::string text;
    std::vector<int> expected;
    // 600 one-digit entries joined by two-character separators make 600 + 599 × 2 = 1798
    // characters.
    for (int i = 0; i < 600; ++i)
    {
        text += (i ? ", " : "") + std::to_string(i % 10);
        expected.push_back(i % 10);
    }
    ASSERT_GT(text.size(), 1023u);
    EXPECT_EQ(ParseFrameList(text), expected);
}

TEST(SpriteAnimationTest, RateFromFpsOrDuration)
{
    // With the last flag true, the rate argument is a duration: four frames over 2 seconds give 2
    // fps, while byFps keeps 12 as given.
    const SpriteAnimation byDuration("Walk", "0-3", 2.0f, 0, "", true);
    EXPECT_EQ(byDuration.GetFps(), 2.0f);
    const SpriteAnimation byFps("Walk", "0-3", 12.0f, -1, "Idle", false);
    EXPECT_EQ(byFps.GetFps(), 12.0f);
    EXPECT_EQ(byFps.GetNumLoops(), -1);
    EXPECT_EQ(byFps.GetLinkedAnimationName(), "Idle");
    // A duration of 0 is an infinite rate (the controller never advances it).
    EXPECT_TRUE(std::isinf(SpriteAnimation("Hold", "0-3", 0.0f, 0, "", true).GetFps()));

    // A list with no frames falls back to frame 0, as does the default constructor, whose rate is
    // 0.
    const SpriteAnimation empty("Blank", "  ", 5.0f, 0, "", false);
    EXPECT_EQ(empty.GetFrames(), std::vector<int>{0});
    EXPECT_EQ(SpriteAnimation().GetFrames(), std::vector<int>{0});
    EXPECT_EQ(SpriteAnimation().GetFps(), 0.0f);
}

TEST(SpriteAnimationTest, NegativeValuesFailBeforeTheListIsRead)
{
    try
    {
        // The list is malformed as well, yet the rate error is the one thrown, so the rate is
        // checked before the list is parsed.
        SpriteAnimation("Bad", "1,,2", -1.0f, 0, "", false);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "animation fps must be >= 0");
    }
    try
    {
        // The range form with the flag set reads -0.5 as a duration and names the duration in its
        // message.
        SpriteAnimation("Bad", 0, 3, -0.5f, 0, "", true);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "animation duration must be >= 0");
    }
}

TEST(SpriteAnimationTest, RangesCopiesAndFormatting)
{
    const SpriteAnimation down("Down", 5, 2, 8.0f, 0, "", false);
    EXPECT_EQ(down.GetFrames(), (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(down.FormatFrameList(), "5, 4, 3, 2");
    // Frames 1 to 3 over 1.5 seconds give 3 / 1.5 = 2 fps.
    EXPECT_EQ(SpriteAnimation("Up", 1, 3, 1.5f, 0, "", true).GetFps(), 2.0f);
    // A range of two billion frames is far past MaxFrameCount and throws.
    EXPECT_THROW(SpriteAnimation("Huge", 0, 2000000000, 1.0f, 0, "", false), Brantle::engine_error);

    SpriteAnimation linked("Linked", "0", 1.0f, 0, "Down", false);
    linked.SetLinkedAnimation(&down);
    // Copy construction keeps the linked name but drops the resolved pointer, so a copy must be
    // linked again; the assignment below keeps the pointer.
    const SpriteAnimation copy(linked);
    EXPECT_EQ(copy.GetLinkedAnimation(), nullptr);
    EXPECT_EQ(copy.GetLinkedAnimationName(), "Down");
    SpriteAnimation assigned;
    assigned = linked;
    EXPECT_EQ(assigned.GetLinkedAnimation(), &down);
}
