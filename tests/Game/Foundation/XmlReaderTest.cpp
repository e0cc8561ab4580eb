/*
 * Tests XmlReader, which parses XML from a stream or through the file system and answers node,
 * attribute and text queries, and the messages of the File*Exception types it throws. ReadText
 * parses a string under a name that the messages then show as the file name, and ReadError turns a
 * thrown FileReadException into its message. Most tests query the shared Settings document. Its
 * GameSettings attributes cover each kind of text-to-value conversion, and its other elements
 * cover child counts and node text. The fixture tests at the end read through an in-memory file
 * system and check that every stream they open is closed again.
 */
#include "Foundation/XmlReader.h"

#include "Foundation/FileExceptions.h"
#include "Game/GameDataFixture.h"

#include "Engine/Platform/TempFolder.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Quillbeck;
using Brantle::Testing::MemoryFileSystem;
using Brantle::Testing::MemoryStream;

namespace
{
// The stream is gone once this returns, yet the reader is used afterwards. The tests therefore
// rely on the reader taking all it needs from the stream while it is built.
std::unique_ptr<XmlReader> ReadText(const std::string& text, const std::wstring& name = L"GameSettings")
{
    MemoryStream stream(text);
    return std::make_unique<XmlReader>(&stream, name);
}

// The message of the FileReadException that action throws, or "" when it throws none.
std::string ReadError(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const FileReadException& error)
    {
        return error.what();
    }
    // Any other exception is not caught here and reaches the test as an unexpected throw.
    return "";
}

const char* const Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
  <GameSettings flag="1" off="0" word="true" count="-3" blank=" 5" suffix="5x" fraction="1.5" speed="2.5" huge="99999999999" nan="nan" inf="inf" plus="+4" exponent="3e-2"/>
  <Pair a="1"/>
  <Pair a="2"/>
  <Empty></Empty>
  <Blank>   </Blank>
  <Mixed><inner/>tail</Mixed>
</Root>
)";
} // namespace

TEST(FileExceptionsTest, MessagesJoinCodeFileLineAndDetail)
{
    // The form is "(code) Error <action> file \"name\" (line n): detail". An empty file name
    // leaves only ": detail", and an empty detail drops the colon.
    EXPECT_STREQ(FileOpenException(0, "", "XmlReader requires a filename").what(),
                 "(0) : XmlReader requires a filename");
    EXPECT_STREQ(FileOpenException(0, "text", "file doesn't exist").what(),
                 "(0) Error opening file \"text\": file doesn't exist");
    EXPECT_STREQ(FileOpenException(0, "text", "").what(), "(0) Error opening file \"text\"");
    EXPECT_STREQ(FileReadException(0, "GameSettings", 12, "bad").what(),
                 "(0) Error reading file \"GameSettings\" (line 12): bad");
    EXPECT_STREQ(FileReadException(0, "GameSettings", "bad").what(),
                 "(0) Error reading file \"GameSettings\": bad");
    EXPECT_STREQ(FileReadException(0, "x", "").what(), "(0) Error reading file \"x\"");
    EXPECT_STREQ(FileWriteException(0, "detail", "a/b.uad").what(),
                 "(0) Error writing to file \"a/b.uad\": detail");
    EXPECT_STREQ(FileWriteException(0, "detail", "").what(), "(0) Error writing to file: detail");
    // The runtime_error's own text is the class name.
    EXPECT_STREQ(
        static_cast<const std::runtime_error&>(FileReadException(0, "x", "y")).std::runtime_error::what(),
        "FileReadException");
}

// Each query's error, with the file and the line of the node it was given.
TEST(XmlReaderTest, QueryErrorsNameFileLineAndCause)
{
    auto reader = ReadText(Settings);
    XmlReader& r = *reader;
    xmlpp::Node* root = r.GetRootNode();
    xmlpp::Node* settings = r.GetRequiredChild(root, "GameSettings");
    const std::string file = "(0) Error reading file \"GameSettings\"";
    const std::string line2 = file + " (line 2): ";
    const std::string line3 = file + " (line 3): ";

    struct Case
    {
        const char* what;
        std::function<void()> action;
        std::string message;
    };
    // A required child must be the only child of its name, so two Pair nodes fail as surely as
    // none. "@flag" selects an attribute node, which is not an element. Limits in messages are
    // printed with six significant digits, so 1/3 shows as 0.333333. An optional attribute that is
    // present but will not convert still throws.
    const Case cases[] = {
        {"missing child", [&] { r.GetRequiredChild(root, "Nothing"); },
         line2 + "couldn't find required child node \"Nothing\""},
        {"two children", [&] { r.GetRequiredChild(root, "Pair"); },
         line2 + "expected one \"Pair\" child node, but found more than one"},
        {"at least", [&] { r.FindNodesAtLeast(root, "Pair", 3); },
         line2 + "node must have at least 3 \"Pair\" children (it has 2)"},
        {"at most", [&] { r.FindNodesAtMost(root, "Pair", 1); },
         line2 + "node must have no more than 1 \"Pair\" children (it has 2)"},
        {"exactly", [&] { r.FindNodesInRange(root, "Pair", 1, 1); },
         line2 + "node must have exactly 1 \"Pair\" children (it has 2)"},
        {"range", [&] { r.FindNodesInRange(root, "Pair", 3, 5); },
         line2 + "node must have at least 3 and no more than 5 \"Pair\" children (it has 2)"},
        {"required attribute", [&] { r.GetRequiredAttributeString(settings, "id"); },
         line3 + "couldn't read required attribute \"id\" (attribute does not exist)"},
        {"not an element", [&] { r.GetRequiredAttributeString(r.FindNodes(settings, "@flag").at(0), "id"); },
         line3 + "couldn't read required attribute \"id\" (node is not an Element)"},
        {"bool type", [&] { r.GetRequiredAttribute<bool>(settings, "word"); },
         line3 + "couldn't convert attribute \"word\" to the correct type (bool)"},
        {"int type", [&] { r.GetRequiredAttribute<int>(settings, "fraction"); },
         line3 + "couldn't convert attribute \"fraction\" to the correct type (int)"},
        {"float type", [&] { r.GetRequiredAttribute<float>(settings, "suffix"); },
         line3 + "couldn't convert attribute \"suffix\" to the correct type (float)"},
        {"int minimum", [&] { r.GetRequiredAttributeMin<int>(settings, "count", 0); },
         line3 + "attribute \"count\" has a minimum value of 0"},
        {"float minimum", [&] { r.GetRequiredAttributeMin<float>(settings, "speed", 2.75f); },
         line3 + "attribute \"speed\" has a minimum value of 2.75"},
        {"required value", [&] { r.GetRequiredAttributeInRange<int>(settings, "flag", 2, 2); },
         line3 + "attribute \"flag\" has a required value of 2"},
        {"int range", [&] { r.GetRequiredAttributeInRange<int>(settings, "count", 1, 5); },
         line3 + "attribute \"count\" must be in the range [1, 5]"},
        {"float range", [&] { r.GetRequiredAttributeInRange<float>(settings, "speed", 0.125f, 1.0f / 3.0f); },
         line3 + "attribute \"speed\" must be in the range [0.125, 0.333333]"},
        {"optional but wrong", [&] { r.GetAttribute<int>(settings, "suffix", true, nullptr); },
         line3 + "couldn't convert attribute \"suffix\" to the correct type (int)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.action), c.message) << c.what;

    // A bad XPath is the library's error, wrapped, with the node's line.
    const std::string xpath = ReadError([&] { r.FindNodes(settings, "GameTips/[tip"); });
    // Comparing rfind(prefix, 0) with 0 checks that the message starts with the prefix.
    EXPECT_EQ(xpath.rfind(line3 + "libxml++ error (", 0), 0u) << xpath;
    EXPECT_EQ(xpath.back(), ')');
}

// Text to value: the whole text, no blanks, bool only "0" and "1", finite floats.
TEST(XmlReaderTest, AttributeCastsAreStrict)
{
    auto reader = ReadText(Settings);
    xmlpp::Node* settings = reader->GetRequiredChild(reader->GetRootNode(), "GameSettings");

    EXPECT_TRUE(reader->GetRequiredAttribute<bool>(settings, "flag"));
    EXPECT_FALSE(reader->GetRequiredAttribute<bool>(settings, "off"));
    EXPECT_EQ(reader->GetRequiredAttribute<int>(settings, "count"), -3);
    EXPECT_EQ(reader->GetRequiredAttribute<int>(settings, "plus"), 4);
    EXPECT_FLOAT_EQ(reader->GetRequiredAttribute<float>(settings, "speed"), 2.5f);
    EXPECT_FLOAT_EQ(reader->GetRequiredAttribute<float>(settings, "exponent"), 0.03f);
    // "-3" is also a valid float.
    EXPECT_FLOAT_EQ(reader->GetRequiredAttribute<float>(settings, "count"), -3.0f);

    // Each flag tells whether the attribute converts to that type. "blank" fails for all three
    // because of its leading space, and "suffix" fails because the whole text must be used.
    // "fraction" and "exponent" are floats only, and "huge" is past the int range but fits a
    // float. "nan" and "inf" are refused because floats must be finite. "plus" converts to int and
    // float but not to bool, which takes only "0" or "1".
    const struct
    {
        const char* attribute;
        bool asBool, asInt, asFloat; // converts?
    } cases[] = {
        {"word", false, false, false},    {"blank", false, false, false}, {"suffix", false, false, false},
        {"fraction", false, false, true}, {"huge", false, false, true},   {"nan", false, false, false},
        {"inf", false, false, false},     {"flag", true, true, true},     {"plus", false, true, true},
        {"exponent", false, false, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ReadError([&] { reader->GetRequiredAttribute<bool>(settings, c.attribute); }).empty(),
                  c.asBool)
            << c.attribute;
        EXPECT_EQ(ReadError([&] { reader->GetRequiredAttribute<int>(settings, c.attribute); }).empty(),
                  c.asInt)
            << c.attribute;
        EXPECT_EQ(ReadError([&] { reader->GetRequiredAttribute<float>(settings, c.attribute); }).empty(),
                  c.asFloat)
            << c.attribute;
    }

    // Limits that hold, and the edge values.
    EXPECT_EQ(reader->GetRequiredAttributeMin<int>(settings, "flag", 1), 1);
    EXPECT_EQ(reader->GetRequiredAttributeInRange<int>(settings, "flag", 1, 1), 1);
    EXPECT_FLOAT_EQ(reader->GetRequiredAttributeInRange<float>(settings, "speed", 2.5f, 3.0f), 2.5f);
}

TEST(XmlReaderTest, OptionalAttributesMayBeMissing)
{
    auto reader = ReadText(Settings);
    xmlpp::Node* settings = reader->GetRequiredChild(reader->GetRootNode(), "GameSettings");
    // found starts at true, so the check below shows that the call itself clears it.
    bool found = true;
    // A missing optional attribute gives the type's zero value, or "" for a string, and sets found
    // to false.
    EXPECT_EQ(reader->GetAttribute<int>(settings, "cuont", true, &found), 0);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(reader->GetAttributeInRange<float>(settings, "missing", 1.0f, 2.0f, true, &found), 0.0f);
    EXPECT_FALSE(found);
    EXPECT_EQ(reader->GetAttributeString(settings, "missing", true, &found), "");
    // A present attribute that meets its minimum is returned with found set to true.
    EXPECT_EQ(reader->GetAttributeMin<int>(settings, "count", -5, true, &found), -3);
    EXPECT_TRUE(found);
    // An attribute node is not an element: optional gives nothing.
    EXPECT_EQ(reader->GetAttributeString(reader->FindNodes(settings, "@flag").at(0), "x", true, &found), "");
    EXPECT_FALSE(found);
}

TEST(XmlReaderTest, NodesAndText)
{
    auto reader = ReadText(Settings);
    xmlpp::Node* root = reader->GetRootNode();
    // The paths are XPath relative to the given node, so "GameSettings/@flag" selects an attribute
    // node.
    EXPECT_EQ(reader->FindNodes(root, "Pair").size(), 2u);
    EXPECT_EQ(reader->FindNodesInRange(root, "Pair", 2, 2).size(), 2u);
    EXPECT_EQ(reader->FindNodes(root, "Missing").size(), 0u);
    EXPECT_EQ(reader->GetAttributeString(reader->FindNodes(root, "Pair").at(1), "a", false, nullptr), "2");
    EXPECT_EQ(reader->FindNodes(root, "GameSettings/@flag").size(), 1u);

    // Blank text between elements is not kept; blank content of an element is.
    EXPECT_EQ(reader->GetNodeText(root), "");
    EXPECT_EQ(reader->GetNodeText(reader->GetRequiredChild(root, "Empty")), "");
    EXPECT_EQ(reader->GetNodeText(reader->GetRequiredChild(root, "Blank")), "   ");
    // Only the text after the child element counts. An attribute node has no node text.
    EXPECT_EQ(reader->GetNodeText(reader->GetRequiredChild(root, "Mixed")), "tail");
    EXPECT_EQ(reader->GetNodeText(reader->FindNodes(root, "Pair/@a").at(0)), "");

    // The UTF-8 bytes of two-, three- and four-byte characters must come out as the same wide
    // string the compiler builds from the universal names.
    auto wide = ReadText("<r><t>K\xC3\xBC\x63he \xE2\x82\xAC \xF0\x9F\x9B\x92</t></r>");
    EXPECT_EQ(wide->GetNodeWideText(wide->GetRequiredChild(wide->GetRootNode(), "t")),
              std::wstring(L"K\u00FCche \u20AC \U0001F6D2"));
}

TEST(XmlReaderTest, ToWideStringStopsAtMalformedInput)
{
    const struct
    {
        std::string utf8;
        std::wstring wide;
    } cases[] = {
        {"plain", L"plain"},
        {"a\xC3\xA9z", L"a\u00E9z"},
        {"\xF0\x9F\x9B\x92!", L"\U0001F6D2!"},
        {"ab\xC3", L"ab"},                   // cut sequence
        {"ab\x80z", L"ab"},                  // stray continuation byte
        {"ab\xC0\xAFz", L"ab"},              // overlong
        {"a\xE2\x28\xA1z", L"a"},            // bad continuation
        {"a\xED\xA0\x80z", L"a\uFFFDz"},     // encoded surrogate
        {"a\xF5\x80\x80\x80z", L"a\uFFFDz"}, // above U+10FFFF
        {"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlReader::ToWideString(c.utf8), c.wide) << c.utf8;
}

TEST(XmlReaderTest, ParseErrorsHaveNoLine)
{
    // A document that fails to parse has no node to give a line, so the message has a file name
    // but no "(line n)".
    const std::string malformed = ReadError([] { ReadText("<Root><open></Root>"); });
    EXPECT_EQ(malformed.rfind("(0) Error reading file \"GameSettings\": libxml++ error (", 0), 0u)
        << malformed;
    EXPECT_EQ(malformed.back(), ')');

    const std::string empty = ReadError([] { ReadText(""); });
    EXPECT_EQ(empty.rfind("(0) Error reading file \"GameSettings\": ", 0), 0u) << empty;
}

// Only the bytes actually read are parsed, and oversized files are refused
// before anything is read.
TEST(XmlReaderTest, ReadsWhatTheStreamDelivers)
{
    MemoryStream::Options stall;
    // The stream hands out only its first 10 bytes, exactly `<r a="1"/>`. The text after them
    // never reaches the parser, so it causes no error.
    stall.stallAt = 10;
    MemoryStream cut("<r a=\"1\"/>garbage that is never read", stall);
    XmlReader reader(&cut, L"cut");
    EXPECT_EQ(reader.GetRequiredAttributeString(reader.GetRootNode(), "a"), "1");

    // The message gives the limit as 16777216 bytes. A read count of 0 shows that the size is
    // checked before any byte is read.
    MemoryStream big(std::string(XmlReader::MaxFileSize + 1, ' '));
    EXPECT_EQ(ReadError([&] { XmlReader tooBig(&big, L"big"); }),
              "(0) Error reading file \"big\": the file is larger than 16777216 bytes");
    EXPECT_EQ(big.GetReadCount(), 0);
}

// No entity is replaced and no outside file or DTD is loaded.
TEST(XmlReaderTest, EntitiesAndDtdsStayUnresolved)
{
    // The document names a real DTD, which supplies a default for the "injected" attribute, and an
    // external entity naming a real file. Neither file's content may show up in what is read.
    TempFolder folder;
    const auto secret = folder.Write("secret.txt", "SECRET-CONTENT");
    const auto dtd = folder.Write("defaults.dtd", "<!ATTLIST r injected CDATA \"from-dtd\">");
    const std::string document = "<?xml version=\"1.0\"?>\n"
                                 "<!DOCTYPE r SYSTEM \"file://" +
                                 dtd.string() +
                                 "\" [\n"
                                 "  <!ENTITY outside SYSTEM \"file://" +
                                 secret.string() +
                                 "\">\n"
                                 "]>\n"
                                 "<r><t>&outside;</t></r>\n";
    auto reader = ReadText(document);
    xmlpp::Node* root = reader->GetRootNode();
    EXPECT_EQ(reader->GetNodeText(reader->GetRequiredChild(root, "t")).find("SECRET"), std::string::npos);
    bool found = true;
    EXPECT_EQ(reader->GetAttributeString(root, "injected", true, &found), "");
    EXPECT_FALSE(found);
}

class XmlReaderFileTest : public GameDataFixture
{
};

TEST_F(XmlReaderFileTest, OpensThroughTheFileSystem)
{
    // m_files is the fixture's in-memory file system.
    m_files.AddFile(L"GameSettings.xml", "<Root><GameSettings/></Root>");
    XmlReader bySpec(Brantle::FileSpec(1, L"GameSettings", L".xml"));
    // The FileSpec constructor reports the name without its extension, while the
    // name-and-extension constructor reports them joined.
    EXPECT_EQ(bySpec.GetFileName(), "GameSettings");
    EXPECT_EQ(bySpec.FindNodes(bySpec.GetRootNode(), "GameSettings").size(), 1u);
    XmlReader byName(L"GameSettings", L".xml", 1);
    EXPECT_EQ(byName.GetFileName(), "GameSettings.xml");
    EXPECT_EQ(m_files.GetOpenStreams(), 0);

    // A parse error still closes the stream.
    m_files.AddFile(L"Broken.xml", "<Root>");
    EXPECT_THROW(XmlReader(Brantle::FileSpec(1, L"Broken", L".xml")), FileReadException);
    EXPECT_EQ(m_files.GetOpenStreams(), 0);
}

TEST_F(XmlReaderFileTest, OpenErrors)
{
    // This works like ReadError but catches FileOpenException.
    auto openError = [](const std::function<void()>& action) -> std::string
    {
        try
        {
            action();
        }
        catch (const FileOpenException& error)
        {
            return error.what();
        }
        return "";
    };
    // The braces keep this a variable definition; with parentheses, XmlReader
    // reader(Brantle::FileSpec()) would declare a function. A default FileSpec has no name.
    EXPECT_EQ(openError([] { XmlReader reader{Brantle::FileSpec()}; }),
              "(0) : XmlReader requires a filename");
    EXPECT_EQ(openError([] { XmlReader reader(Brantle::FileSpec(1, L"Missing", L".xml")); }),
              "(0) Error opening file \"Missing\": file doesn't exist");
    EXPECT_EQ(openError([] { XmlReader reader(L"Missing", L".xml", 1); }),
              "(0) Error opening file \"Missing.xml\": file doesn't exist");
}
