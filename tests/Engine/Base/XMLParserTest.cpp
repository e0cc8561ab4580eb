/*
 * Tests the pull-style XMLParser over an in-memory stream: Open reads the document, Current gives
 * the event under the cursor, and Next advances until AtEnd. Events are start tags, end tags and
 * text runs; a self-closing element gives both tags, and white space comes as text. The cases
 * cover UTF-8 and UTF-16 input, long text split at read chunks, and the optional counting pass
 * that drives GetProgress. They also cover errors, which start with the stream name and come only
 * after the events read before the damage.
 */
#include "Base/XMLParser.h"

#include "Support/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brantle;
using Brantle::Testing::MemoryStream;

namespace
{
// Type and name of one event, compared as a pair; for a text event the name holds the text.
struct Event
{
    int type;
    std::wstring name;
    bool operator==(const Event& other) const { return type == other.type && name == other.name; }
};

// Collects events from the current one to the end; since it advances with Next, a parse error
// leaves it as an xml_error exception.
std::vector<Event> Walk(XMLParser& parser)
{
    std::vector<Event> events;
    for (; !parser.AtEnd(); parser.Next())
        events.push_back({parser.Current()->type, parser.Current()->name});
    return events;
}

// Opens the document with the given stream options, expects Open to succeed and returns every
// event.
std::vector<Event> Parse(const std::string& document, MemoryStream::Options options = {})
{
    MemoryStream stream(document, options);
    XMLParser parser;
    EXPECT_TRUE(parser.Open(&stream, L"Test"));
    return Walk(parser);
}

// Short names for the three event types, compared with Element::type.
constexpr int Start = XMLParser::Element::StartTag;
constexpr int End = XMLParser::Element::EndTag;
constexpr int Text = XMLParser::Element::Text;
} // namespace

TEST(XMLParserTest, SelfClosingElementGivesStartAndEndWithAttributes)
{
    MemoryStream stream("<a x=\"1\"/>");
    XMLParser parser;
    ASSERT_TRUE(parser.Open(&stream, L"Test"));
    ASSERT_FALSE(parser.AtEnd());
    EXPECT_EQ(parser.Current()->type, Start);
    EXPECT_EQ(parser.Current()->name, L"a");
    EXPECT_EQ(parser.Current()->GetString(L"x"), L"1");
    parser.Next();
    ASSERT_FALSE(parser.AtEnd());
    EXPECT_EQ(parser.Current()->type, End);
    EXPECT_EQ(parser.Current()->name, L"a");
    // The end event of a self-closing tag repeats the name but carries no attributes.
    EXPECT_TRUE(parser.Current()->GetAttributes().empty());
    parser.Next();
    EXPECT_TRUE(parser.AtEnd());
    parser.Next(); // harmless at the end
    EXPECT_TRUE(parser.AtEnd());
}

TEST(XMLParserTest, IndentationArrivesAsTextEvents)
{
    // The newline and the two-space indent come as separate text events, so text is split at the
    // line break.
    const std::vector<Event> expected = {{Start, L"root"}, {Text, L"\n"}, {Text, L"  "}, {Start, L"b"},
                                         {End, L"b"},      {Text, L"\n"}, {End, L"root"}};
    EXPECT_EQ(Parse("<root>\n  <b/>\n</root>"), expected);
}

TEST(XMLParserTest, LongTextIsSplitIntoSeveralEventsAcrossChunks)
{
    for (bool optimized : {false, true})
    {
        const std::string text(1500, 'x');
        std::vector<Event> events = Parse("<t>" + text + "</t>", {.optimized = optimized});
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events.front(), (Event{Start, L"t"}));
        EXPECT_EQ(events.back(), (Event{End, L"t"}));
        std::wstring joined;
        // Everything between the first and last event must be text, and the pieces joined must
        // give back all 1500 characters.
        for (std::size_t i = 1; i + 1 < events.size(); ++i)
        {
            EXPECT_EQ(events[i].type, Text);
            joined += events[i].name;
        }
        EXPECT_EQ(joined, std::wstring(1500, L'x'));
        if (!optimized)
        {
            EXPECT_GE(events.size(), 4u) << "512-byte chunks split the text";
        }
    }
}

TEST(XMLParserTest, TextIsConvertedFromUtf8AndUtf16)
{
    // Event 1 is the text inside n: the UTF-8 bytes for the euro sign arrive as the single
    // character U+20AC, while the attribute value is not checked.
    EXPECT_EQ(Parse("<n v=\"caf\xc3\xa9\">\xe2\x82\xac</n>")[1], (Event{Text, L"\u20ac"}));
    // UTF-16LE with a byte-order mark.
    std::string utf16 = "\xff\xfe";
    // A zero high byte after each character makes UTF-16LE, so the single byte E9 becomes U+00E9.
    for (char c : std::string("<\xe9/>"))
        utf16 += std::string{c, '\0'};
    EXPECT_EQ(Parse(utf16)[0], (Event{Start, L"\u00e9"}));
}

TEST(XMLParserTest, ProgressRunsFromZeroToOneAfterTheCountingPass)
{
    // Six events (a, text, b, b end, text, a end); the progress read before each is i/6, and 1
    // appears only once AtEnd.
    MemoryStream stream("<a>\n<b/>\n</a>");
    XMLParser parser;
    parser.EnableProgress();
    ASSERT_TRUE(parser.Open(&stream, L"Test"));
    EXPECT_EQ(parser.GetProgress(), 0.0f);
    std::vector<float> seen;
    for (; !parser.AtEnd(); parser.Next())
        seen.push_back(parser.GetProgress());
    EXPECT_EQ(parser.GetProgress(), 1.0f);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_FLOAT_EQ(seen.back(), 5.0f / 6.0f);
}

TEST(XMLParserTest, ProgressIsZeroWithoutCountingPass)
{
    for (bool enable : {false, true})
    {
        // A stream that cannot seek gets no pre-pass even when asked.
        MemoryStream stream("<a><b/></a>", {.seekable = false});
        XMLParser parser;
        if (enable)
            parser.EnableProgress();
        ASSERT_TRUE(parser.Open(&stream, L"Test"));
        Walk(parser);
        // Without a counting pass no total is known, so progress stays 0 even after the last
        // event.
        EXPECT_EQ(parser.GetProgress(), 0.0f);
    }
}

TEST(XMLParserTest, NullAndEmptyStreams)
{
    XMLParser unopened;
    // A null stream fails to open and leaves the parser at its end.
    EXPECT_FALSE(unopened.Open(nullptr, L"Test"));
    EXPECT_TRUE(unopened.AtEnd());

    MemoryStream empty("");
    XMLParser parser;
    parser.EnableProgress();
    // An empty stream opens without error but gives no events, and progress stays 0.
    EXPECT_TRUE(parser.Open(&empty, L"Test"));
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(parser.GetProgress(), 0.0f);
}

TEST(XMLParserTest, ErrorsStartWithTheStreamName)
{
    struct Case
    {
        std::string document;
        bool progress;
    };
    const Case cases[] = {
        {"<a><b></a>", false},      // mismatched tag, found while walking
        {"<a><b></a>", true},       // the same, found by the counting pass in Open
        {"<a>", false},             // ends before the root closes
        {"   \n  ", false},         // white space only: no element
        {"<a></a><b/>", false},     // junk after the root
        {"<a x='1' x='2'/>", false} // duplicate attribute
    };
    for (const Case& test : cases)
    {
        MemoryStream stream(test.document);
        XMLParser parser;
        if (test.progress)
            parser.EnableProgress();
        try
        {
            parser.Open(&stream, L"MainMenu");
            Walk(parser);
            ADD_FAILURE() << "no error for " << test.document;
        }
        catch (const xml_error& error)
        {
            // rfind from position 0 is a prefix test: the message must start with the name given
            // to Open.
            EXPECT_EQ(std::string(error.what()).rfind("MainMenu: ", 0), 0u) << error.what();
        }
    }
}

// Every event completed before the damage is handed out, wherever the damage
// lies against the chunks; the error comes with the advance past the last.
TEST(XMLParserTest, EventsBeforeTheDamageComeFirst)
{
    const std::string text(600, 'x'); // more than a chunk
    struct Case
    {
        const char* what;
        std::string document;
        bool optimized;
        std::vector<Event> events;
    };
    // In the second case 600 x characters fill more than the first chunk, so the damage lies past
    // a chunk boundary; the third reads all at once and fails at </u>.
    const std::vector<Case> cases = {
        {"cut in the first chunk",
         "<t><a k='1'/><b/><c k='",
         false,
         {{Start, L"t"}, {Start, L"a"}, {End, L"a"}, {Start, L"b"}, {End, L"b"}}},
        {"cut after a chunk",
         "<t>" + text + "<a/><b",
         false,
         {{Start, L"t"}, {Text, L""}, {Start, L"a"}, {End, L"a"}}},
        {"read whole at once", "<t><a/></u>", true, {{Start, L"t"}, {Start, L"a"}, {End, L"a"}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        MemoryStream stream(test.document, {.optimized = test.optimized});
        XMLParser parser;
        std::vector<Event> events;
        try
        {
            ASSERT_TRUE(parser.Open(&stream, L"Cut"));
            for (; !parser.AtEnd(); parser.Next())
                events.push_back({parser.Current()->type, parser.Current()->name});
            ADD_FAILURE() << "no error";
        }
        catch (const xml_error& error)
        {
            EXPECT_EQ(std::string(error.what()).rfind("Cut: ", 0), 0u) << error.what();
        }
        // Text events are joined: how a run of text is split is not the point.
        std::vector<Event> joined;
        for (const Event& event : events)
        {
            // Each run of consecutive text events collapses to one Text entry with an empty name.
            if (event.type == Text && !joined.empty() && joined.back().type == Text)
                continue;
            joined.push_back(event.type == Text ? Event{Text, L""} : event);
        }
        EXPECT_EQ(joined, test.events);
        EXPECT_FALSE(parser.AtEnd()); // on the last good event
        // Nothing is lost by the earlier catch: the held error is raised again on this advance.
        EXPECT_THROW(parser.Next(), xml_error);
    }
}

TEST(XMLParserTest, StreamThatStopsDeliveringRaisesInsteadOfSpinning)
{
    // 600 bytes, of which the stream hands over only the first 100.
    const std::string document = "<a>" + std::string(590, ' ') + "</a>";
    for (bool progress : {false, true})
    {
        // Both with and without the counting pass, the stall must end in a read error.
        MemoryStream stream(document, {.stallAt = 100});
        XMLParser parser;
        if (progress)
            parser.EnableProgress();
        try
        {
            parser.Open(&stream, L"Stalled");
            Walk(parser);
            ADD_FAILURE() << "no error";
        }
        catch (const xml_error& error)
        {
            EXPECT_STREQ(error.what(), "Stalled: read error");
        }
        // Fewer than ten reads shows the parser gave up soon after the stall rather than asking
        // again and again.
        EXPECT_LT(stream.GetReadCount(), 10);
    }
}

TEST(XMLParserTest, EventsStayValidUntilTheParserGoes)
{
    MemoryStream stream("<a>" + std::string(2000, 'y') + "<b k='v'/></a>");
    XMLParser parser;
    ASSERT_TRUE(parser.Open(&stream, L"Test"));
    // The pointer to the first event is kept across 2000 bytes of text and later reads, and must
    // still name a.
    XMLParser::Element* first = parser.Current();
    Walk(parser);
    EXPECT_EQ(first->name, L"a");
}
