/*
 * Checks the XML writer four ways: the exact bytes of a saved document, that its content reads
 * back through XmlReader to equal values, that a failed save is logged and returned as false
 * without changing the disk, and which misuse throws which exception. Every test drives the writer
 * in the same order: StartDocument, nested StartElement, WriteAttribute and EndElement calls,
 * EndDocument, then Save or GetContent. A save is checked to leave no ".tmp" file beside its
 * target.
 */
#include "Foundation/XmlWriter.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include "Base/Log.h"
#include "Engine/Platform/TempFolder.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Quillbeck;

// The saved bytes: declaration, indentation, CR LF line ends.
TEST(XmlWriterTest, SavesIndentedDocumentWithCrLf)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "TutorialEventStatus.uad").string();
    XmlWriter writer(path);
    writer.StartDocument();
    writer.StartElement("TutorialEventStatus");
    // A bool attribute is written as "1" or "0", as the expected bytes below show for enabled and
    // seen.
    writer.WriteAttribute<bool>("enabled", true);
    writer.StartElement("event");
    // The ampersand and both angle brackets must come out as entities; the expected line shows
    // "&amp;", "&lt;" and "&gt;".
    writer.WriteAttribute("name", "Intro & <more>");
    writer.WriteAttribute<bool>("seen", false);
    // An element closed with no text or children is written self-closing, as "<event .../>".
    writer.EndElement();
    // WriteElement puts the start tag, the text and the end tag on one line, and the multi-byte
    // UTF-8 text passes through unescaped.
    writer.WriteElement("note", "caf\xC3\xA9");
    writer.StartElement("values");
    writer.WriteAttribute<int>("count", -12);
    // Floats are written with seven significant digits in the shortest form: 1/3 gives
    // "0.3333333", 12345678 gives "1.234568e+07" and 2.0 gives just "2".
    writer.WriteAttribute<float>("third", 1.0f / 3.0f);
    writer.WriteAttribute<float>("big", 12345678.0f);
    writer.WriteAttribute<float>("whole", 2.0f);
    writer.EndElement();
    writer.EndElement();
    writer.EndDocument();
    // Save returns true on success. Its argument is the phrase logged after the reason when a save
    // fails, as the record tests in CareerProgressTest show.
    EXPECT_TRUE(writer.Save("the test document is not saved"));

    // The expected bytes pin the declaration line, a one-space indent per nesting level and CR LF
    // after every line, including the last.
    EXPECT_EQ(TempFolder::ReadAll(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                         "<TutorialEventStatus enabled=\"1\">\r\n"
                                         " <event name=\"Intro &amp; &lt;more&gt;\" seen=\"0\"/>\r\n"
                                         " <note>caf\xC3\xA9</note>\r\n"
                                         " <values count=\"-12\" third=\"0.3333333\" big=\"1.234568e+07\" "
                                         "whole=\"2\"/>\r\n"
                                         "</TutorialEventStatus>\r\n");
    // A successful save must leave no temporary file behind at the target path plus ".tmp".
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// What the writer writes, the reader reads back to the same values.
TEST(XmlWriterTest, ValuesRoundTrip)
{
    // With an empty path the document is only built in memory and taken with GetContent; it is
    // never saved.
    XmlWriter writer("");
    writer.StartDocument();
    writer.StartElement("r");
    writer.WriteAttribute<bool>("b", true);
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int.
    writer.WriteAttribute<int>("i", -2147483647 - 1);
    // The exact float comparison holds only if seven written digits are enough to parse back to
    // the same float, which is true for 0.1f.
    writer.WriteAttribute<float>("f", 0.1f);
    // Under XML attribute normalization a raw tab reads back as a space, so equality here shows
    // the writer escapes the tab as well as the quote.
    writer.WriteAttribute("s", "a\"b\tc");
    writer.EndElement();
    writer.EndDocument();

    Brantle::Testing::MemoryStream stream(writer.GetContent());
    XmlReader reader(&stream, L"roundtrip");
    xmlpp::Node* root = reader.GetRootNode();
    EXPECT_TRUE(reader.GetRequiredAttribute<bool>(root, "b"));
    EXPECT_EQ(reader.GetRequiredAttribute<int>(root, "i"), -2147483647 - 1);
    EXPECT_EQ(reader.GetRequiredAttribute<float>(root, "f"), 0.1f);
    EXPECT_EQ(reader.GetRequiredAttributeString(root, "s"), "a\"b\tc");
}

// A file that cannot be written is logged, never thrown; the old file stays.
TEST(XmlWriterTest, FailedSaveIsLoggedAndKeepsTheOldFile)
{
    TempFolder folder;
    Brantle::Log::Capture log;
    {
        // The "missing" folder is never created, so the save cannot open its file.
        XmlWriter writer((folder.Path() / "missing" / "CursorData.uad").string());
        writer.StartDocument();
        writer.StartElement("CursorData");
        writer.EndElement();
        writer.EndDocument();
        // The failure comes back as false; no exception leaves Save.
        EXPECT_FALSE(writer.Save("the test document is not saved"));
    }
    // The writer does not create missing parent folders.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    // The log line begins "XmlWriter: could not save" followed by the quoted path.
    EXPECT_TRUE(log.Contains("XmlWriter: could not save \"" + (folder.Path() / "missing").string()));

    // A folder in the way of the file: nothing is replaced.
    const auto blocked = folder.Path() / "blocked.uad";
    // A directory at the target path, so the file cannot take its place.
    std::filesystem::create_directory(blocked);
    XmlWriter writer(blocked.string());
    writer.StartDocument();
    writer.StartElement("r");
    writer.EndElement();
    writer.EndDocument();
    EXPECT_FALSE(writer.Save("the test document is not saved"));
    // The directory is still there after the failed save: nothing was renamed over it.
    EXPECT_TRUE(std::filesystem::is_directory(blocked));

    // Destroyed without Save: nothing is written.
    {
        // A writer destroyed without Save writes no file at all.
        XmlWriter unsaved((folder.Path() / "unsaved.uad").string());
        unsaved.StartDocument();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unsaved.uad"));
}

// Misuse throws a FileWriteException whose message carries a prefix, the quoted path and the
// libxml2 call that failed.
TEST(XmlWriterTest, RefusedCallsThrowWithThePath)
{
    XmlWriter writer("profile/CursorData.uad");
    writer.StartDocument();
    try
    {
        // EndElement with no element open is refused.
        writer.EndElement();
        FAIL() << "closing an element that is not open must fail";
    }
    catch (const FileWriteException& error)
    {
        // rfind with position 0 is a starts-with check, so only the prefix of the message is
        // pinned, not what follows it.
        EXPECT_EQ(std::string(error.what())
                      .rfind("(0) Error writing to file \"profile/CursorData.uad\": "
                             "Error at xmlTextWriterEndElement: ",
                             0),
                  0u)
            << error.what();
    }
    try
    {
        writer.StartElement("root");
        // A byte that is not valid UTF-8 is refused when the attribute is written. GetDetail gives
        // the part of the message after the path.
        writer.WriteAttribute("name", std::string("bad\xFF"));
        FAIL() << "text that is not UTF-8 must be refused";
    }
    catch (const FileWriteException& error)
    {
        EXPECT_EQ(error.GetDetail(), "Error creating xmlChar data: not UTF-8 text");
    }

    // Without a path the same failure is a plain runtime error.
    XmlWriter pathless("");
    // The inner catch turns a FileWriteException into a failure, so the check passes only for a
    // std::runtime_error that is not a FileWriteException.
    EXPECT_THROW(
        {
            try
            {
                pathless.EndElement();
            }
            catch (const FileWriteException&)
            {
                FAIL() << "no path, no FileWriteException";
            }
        },
        std::runtime_error);
}
