/*
 * Tests AttributeContainer's typed readers over a one-attribute map built by With. A missing name
 * gives the caller's default. Bools accept only the words true and false, with surrounding
 * whitespace allowed. Numbers take the longest valid decimal prefix and saturate on overflow.
 * Copies keep their own map.
 */
#include "Base/AttributeContainer.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Brantle;

namespace
{
AttributeContainer With(const std::wstring& text)
{
    return AttributeContainer(AttributeMap{{L"v", text}});
}
} // namespace

TEST(AttributeContainerTest, AbsentAttributesGiveTheDefaults)
{
    const AttributeContainer empty;
    EXPECT_TRUE(empty.GetBool(L"v", true));
    EXPECT_EQ(empty.GetFloat(L"v", 2.5f), 2.5f);
    EXPECT_EQ(empty.GetInt(L"v", 7), 7);
    const wchar_t* fallback = L"fallback";
    // GetStringOr hands back the very fallback pointer when the name is absent.
    EXPECT_EQ(empty.GetStringOr(L"v", fallback), fallback);
    EXPECT_EQ(empty.GetString(L"v"), L"");
    EXPECT_FALSE(empty.HasAttribute(L"v"));
    // Names are compared exactly.
    EXPECT_FALSE(With(L"1").HasAttribute(L"V"));
}

// Only "true" or "false" after trimming whitespace count, and case matters. "True", "1", "yes" and
// "" all fall back to the caller's default.
TEST(AttributeContainerTest, BoolTakesOnlyTheWords)
{
    const struct
    {
        const wchar_t* text;
        bool expected;          // with default true ...
        bool expectedWithFalse; // ... and with default false
    } cases[] = {
        {L"true", true, true}, {L" true", true, true}, {L"false", false, false}, {L"\tfalse ", false, false},
        {L"1", true, false},   {L"True", true, false}, {L"yes", true, false},    {L"", true, false},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(With(test.text).GetBool(L"v", true), test.expected) << test.text;
        EXPECT_EQ(With(test.text).GetBool(L"v", false), test.expectedWithFalse) << test.text;
    }
}

// A present but unparsable value reads as 0, not the default 42. Integers stop at '.' or 'e':
// "-2.5e1x" gives -2 and -25.0. An incomplete exponent such as "5.e" or "1e+" is dropped. "0x",
// "inf" and "nan" are not accepted. Overflow clamps to INT_MAX or INT_MIN.
TEST(AttributeContainerTest, NumbersTakeTheLongestValidPrefix)
{
    const struct
    {
        const wchar_t* text;
        int integer;
        float real;
    } cases[] = {
        {L"-12", -12, -12.0f},
        {L"12abc", 12, 12.0f},
        {L"3.7", 3, 3.7f},
        {L"0x10", 0, 0.0f},
        {L"inf", 0, 0.0f},
        {L"nan", 0, 0.0f},
        {L".5", 0, 0.5f},
        {L"-2.5e1x", -2, -25.0f},
        {L"5.e", 5, 5.0f},
        {L"1e+", 1, 1.0f},
        {L"abc", 0, 0.0f},
        {L"", 0, 0.0f},
        {L"  +5", 5, 5.0f},
        {L"1e3", 1, 1000.0f},
        {L"99999999999", INT_MAX, 99999999999.0f},
        {L"-99999999999", INT_MIN, -99999999999.0f},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(With(test.text).GetInt(L"v", 42), test.integer) << test.text;
        EXPECT_FLOAT_EQ(With(test.text).GetFloat(L"v", 42.0f), test.real) << test.text;
    }
}

TEST(AttributeContainerTest, StringsAndCopies)
{
    // An empty value still counts as present, so GetStringOr returns "" and not the fallback.
    AttributeContainer container = With(L"");
    EXPECT_TRUE(container.HasAttribute(L"v"));
    EXPECT_STREQ(container.GetStringOr(L"v", L"x"), L"");

    AttributeContainer copy = container;
    // SetAttributes replaces the whole map, dropping "v", while the earlier copy keeps its own.
    container.SetAttributes(AttributeMap{{L"w", L"2"}});
    EXPECT_TRUE(copy.HasAttribute(L"v"));
    EXPECT_FALSE(container.HasAttribute(L"v"));
    EXPECT_EQ(container.GetInt(L"w", 0), 2);
}
