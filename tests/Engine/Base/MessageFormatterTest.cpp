/*
 * Tests MessageFormatter. Positional placeholders are filled in the order operator% supplies
 * arguments, and Bind fills named ones. A placeholder may carry a base flag, width and precision
 * after a colon. Plain integers get comma grouping. Any placeholder that cannot be filled is left
 * verbatim. GetRuns and DumpRuns expose the parsed pieces.
 */
#include "Base/MessageFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace Brantle;

namespace
{
struct FormatCase
{
    const wchar_t* format;
    std::vector<MessageFormatter::Argument> arguments;
    const wchar_t* expected;
};

// Each argument is applied in order, so the first fills %1%. Str renders the whole text from the
// current arguments.
std::wstring Format(const FormatCase& c)
{
    MessageFormatter formatter(c.format);
    for (const auto& argument : c.arguments)
        formatter % argument;
    return formatter.Str();
}
} // namespace

TEST(MessageFormatterTest, Cases)
{
    using A = MessageFormatter::Argument;
    // Flagged integers lose their grouping and keep a leading minus: -255 in :x gives "-ff".
    // Floats default to six decimals. Width pads only when it is wider: "%1:8%" of 2.0 gives
    // exactly eight characters. A missing %3%, "%1" without a closing sign, an oversized position
    // and an empty name all stay literal.
    const FormatCase cases[] = {
        {L"%1% of %2%", {A(3), A(10)}, L"3 of 10"},
        {L"%2% before %1%", {A(std::wstring(L"a")), A(std::wstring(L"b"))}, L"b before a"},
        {L"%1%", {A(1234567)}, L"1,234,567"},
        {L"%1%", {A(-1000)}, L"-1,000"},
        {L"%1%", {A(999)}, L"999"},
        {L"%1%", {A(0)}, L"0"},
        {L"%1%", {A(std::uint64_t(18446744073709551615ull))}, L"18,446,744,073,709,551,615"},
        {L"%1%", {A(std::numeric_limits<std::int64_t>::min())}, L"-9,223,372,036,854,775,808"},
        {L"%1:d%", {A(1234567)}, L"1234567"},
        {L"%1:x%", {A(255)}, L"ff"},
        {L"%1:X%", {A(255)}, L"FF"},
        {L"%1:b%", {A(5)}, L"101"},
        {L"%1:o%", {A(8)}, L"10"},
        {L"%1:x%", {A(-255)}, L"-ff"},
        {L"%1:x%", {A(std::int16_t(-32768))}, L"-8000"},
        {L"%1:x8.2%", {A(255)}, L"ff"}, // width and precision do not apply to integers
        {L"%1%", {A(1.5f)}, L"1.500000"},
        {L"%1:.2%", {A(1.5)}, L"1.50"},
        {L"%1:8.2%", {A(1.5)}, L"    1.50"},
        {L"%1:8%", {A(2.0)}, L"2.000000"},
        {L"[%1%]", {A(L'Q')}, L"[Q]"},
        {L"100%%", {}, L"100%"},
        {L"%%%1%%%", {A(7)}, L"%7%"},
        {L"%1% %3%", {A(1), A(2)}, L"1 %3%"},
        {L"50% off", {A(1)}, L"50% off"},
        {L"%1", {A(1)}, L"%1"},
        {L"", {A(1)}, L""},
        {L"%", {}, L"%"},
        {L"Hello %name%", {A(1)}, L"Hello %name%"},
        {L"%:d%", {A(1)}, L"%:d%"},
        {L"%99999999999999%", {A(1)}, L"%99999999999999%"},
        {L"%1:99999999999.3%", {A(1.0)}, nullptr}, // saturated width: padded, not a crash
    };
    for (const FormatCase& c : cases)
    {
        const std::wstring result = Format(c);
        // A null expectation checks only the last five characters, since the length of the padding
        // is not fixed.
        if (c.expected)
            EXPECT_EQ(result, c.expected) << "format: " << testing::PrintToString(std::wstring(c.format));
        else
            EXPECT_EQ(result.substr(result.size() - 5), L"1.000");
    }
}

TEST(MessageFormatterTest, OperatorTakesEveryIntegerKind)
{
    MessageFormatter formatter(L"%1% %2% %3% %4% %5% %6%");
    // Every integer width is accepted: 4000000000 is grouped as "4,000,000,000", and the wide
    // string fills %6% unchanged.
    formatter % short(-2) % 3u % 4000000000ull % -5L % static_cast<unsigned char>(6) % L"seven";
    EXPECT_EQ(formatter.Str(), L"-2 3 4,000,000,000 -5 6 seven");
}

TEST(MessageFormatterTest, BindNamesPlaceholders)
{
    MessageFormatter formatter(L"Hello %name%, %Name% has %1% points and %name:d%");
    formatter % 1000;
    EXPECT_EQ(formatter.Str(), L"Hello %name%, %Name% has 1,000 points and %name:d%");
    // Bind matches names case-sensitively, so %Name% waits for its own Bind. "%name:d%" takes the
    // same value. Str reflects each new binding.
    formatter.Bind(L"name", std::wstring(L"World"));
    EXPECT_EQ(formatter.Str(), L"Hello World, %Name% has 1,000 points and World");
    formatter.Bind(L"Name", 2500);
    EXPECT_EQ(formatter.Str(), L"Hello World, 2,500 has 1,000 points and World");
}

TEST(MessageFormatterTest, RunsAndDump)
{
    // There are five runs: "a" at 0, the placeholder at 1–8, "b" at 9, the literal percent at
    // 10–11, and %who% at 12–17 with its name at 13–16.
    MessageFormatter formatter(L"a%1:x4.2%b%%%who%");
    const auto& runs = formatter.GetRuns();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].argumentPosition, 1);
    EXPECT_EQ(runs[1].flags, MessageFormatter::HexLower);
    EXPECT_EQ(runs[1].width, 4);
    EXPECT_EQ(runs[1].precision, 2);
    EXPECT_EQ(runs[3].begin, 10); // the literal percent sign of "%%"
    EXPECT_EQ(runs[3].end, 11);
    EXPECT_EQ(runs[4].beginName, 13);
    EXPECT_EQ(runs[4].endName, 16);

    testing::internal::CaptureStdout();
    formatter.DumpRuns();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("TextRun 4: argumentPosition=0 begin=12 end=17 beginName=13 endName=16\n"),
              std::string::npos)
        << dump;
}
