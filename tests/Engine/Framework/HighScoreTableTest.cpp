#include "Framework/HighScoreTable.h"

#include "Base/Log.h"
#include "Engine/Resources/SaveFolderFixture.h"
#include "Framework/HighScoreTables.h"
#include "Platform/AtomicFile.h"
#include "Platform/FileStream.h"
#include "Platform/IFileSystem.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

using namespace Brantle;
namespace fs = std::filesystem;

namespace
{
struct Result
{
    int score;
    int time;
    std::wstring name;
};

std::vector<std::wstring> Names(const HighScoreTable& table)
{
    std::vector<std::wstring> names;
    for (const HighScoreEntry& entry : table.GetEntries())
        names.push_back(entry.GetName());
    return names;
}

class HighScoreTableTest : public SaveFolderFixture
{
protected:
    fs::path TableFile(const std::string& name) const { return Path(name + ".uhst"); }
};
} // namespace

TEST_F(HighScoreTableTest, GoldenFile)
{
    HighScoreTable table(L"Fashion", Folder());
    EXPECT_TRUE(table.GetEntries().empty());
    EXPECT_FALSE(fs::exists(TableFile("Fashion")));

    EXPECT_EQ(table.Submit(HighScoreEntry(50, L"Ann", 1000)), 1);
    EXPECT_EQ(ReadBytes(TableFile("Fashion")), "<highscorestable>\r\n"
                                               "\t<score name=\"Ann\" score=\"50\" time=\"1000\" />\r\n"
                                               "</highscorestable>\r\n");

    HighScoreEntry quoted(1234567, L"Tom & \"Jerry\" <o'k>", -5);
    quoted.SetAttribute(L"b", L"2");
    quoted.SetAttribute(L"a", L"x&y");
    EXPECT_EQ(table.Submit(quoted), 1);
    // Characters XML forbids vanish; other characters are written in UTF-8.
    HighScoreEntry odd(-3, std::wstring(L"Z\u00e9\x01\xFFFE") + wchar_t(0xD800) + L"\U0001F600\tz", 7);
    // Keys that would repeat a fixed attribute or are no XML names are not written.
    odd.SetAttribute(L"score", L"99");
    odd.SetAttribute(L"bad key", L"1");
    odd.SetAttribute(L"", L"1");
    odd.SetAttribute(L"level-2", L"\u00fc");
    EXPECT_EQ(table.Submit(odd), 3);

    const std::string golden =
        "<highscorestable>\r\n"
        "\t<score name=\"Tom &amp; &quot;Jerry&quot; &lt;o'k&gt;\" score=\"1234567\" time=\"-5\" "
        "a=\"x&amp;y\" b=\"2\" "
        "/>\r\n"
        "\t<score name=\"Ann\" score=\"50\" time=\"1000\" />\r\n"
        "\t<score name=\"Z\xc3\xa9\xf0\x9f\x98\x80\tz\" score=\"-3\" time=\"7\" level-2=\"\xc3\xbc\" />\r\n"
        "</highscorestable>\r\n";
    EXPECT_EQ(ReadBytes(TableFile("Fashion")), golden);
    EXPECT_FALSE(fs::exists(TableFile("Fashion").string() + ".tmp"));

    // It reads back as written (the tab in the name is an attribute-value blank: a space).
    HighScoreTable reloaded(L"Fashion", Folder());
    ASSERT_EQ(reloaded.GetEntries().size(), 3u);
    EXPECT_EQ(reloaded.GetEntries()[0].GetName(), L"Tom & \"Jerry\" <o'k>");
    EXPECT_EQ(reloaded.GetEntries()[0].GetScore(), 1234567);
    EXPECT_EQ(reloaded.GetEntries()[0].GetTime(), -5);
    EXPECT_EQ(reloaded.GetEntries()[0].GetExtras(), (HighScoreEntry::Extras{{L"a", L"x&y"}, {L"b", L"2"}}));
    EXPECT_EQ(reloaded.GetEntries()[2].GetName(), L"Z\u00e9\U0001F600 z");
    EXPECT_EQ(reloaded.GetEntries()[2].GetExtras(), (HighScoreEntry::Extras{{L"level-2", L"\u00fc"}}));
    EXPECT_EQ(HighScoreTable::Format(reloaded.GetEntries()),
              golden.substr(0, golden.find("\tz")) + " z" + golden.substr(golden.find("\tz") + 2));
}

TEST_F(HighScoreTableTest, Ranking)
{
    const std::vector<Result> ten = {{100, 10, L"a"}, {90, 10, L"b"}, {80, 10, L"c"}, {70, 10, L"d"},
                                     {60, 10, L"e"},  {50, 10, L"f"}, {40, 10, L"g"}, {30, 10, L"h"},
                                     {20, 10, L"i"},  {10, 10, L"j"}};
    struct Case
    {
        const char* what;
        std::vector<Result> before;
        Result submitted;
        int rank;
        std::vector<std::wstring> after;
    };
    const std::vector<Case> cases = {
        {"empty table", {}, {5, 1, L"n"}, 1, {L"n"}},
        {"better than the tenth pushes it out",
         ten,
         {55, 1, L"n"},
         6,
         {L"a", L"b", L"c", L"d", L"e", L"n", L"f", L"g", L"h", L"i"}},
        {"worse than all ten",
         ten,
         {5, 99, L"n"},
         -1,
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j"}},
        {"ties the tenth but earlier",
         ten,
         {10, 9, L"n"},
         -1,
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j"}},
        {"ties the tenth but later",
         ten,
         {10, 11, L"n"},
         10,
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"n"}},
        {"same score, later time ranks higher", {{7, 100, L"old"}}, {7, 200, L"new"}, 1, {L"new", L"old"}},
        {"same score, earlier time ranks lower", {{7, 100, L"old"}}, {7, 50, L"new"}, 2, {L"old", L"new"}},
        {"same score and time: the new one behind",
         {{7, 100, L"old"}},
         {7, 100, L"new"},
         2,
         {L"old", L"new"}},
        {"the same result twice: the place of the first",
         {{9, 1, L"x"}, {7, 100, L"n"}},
         {7, 100, L"n"},
         2,
         {L"x", L"n", L"n"}},
        {"negative scores", {{-1, 5, L"m"}}, {-2, 9, L"n"}, 2, {L"m", L"n"}},
        {"eleven on file are trimmed",
         [&]
         {
             std::vector<Result> eleven = ten;
             eleven.push_back({1, 1, L"k"});
             return eleven;
         }(),
         {0, 0, L"n"},
         -1,
         {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::vector<HighScoreEntry> before;
        for (const Result& result : test.before)
            before.emplace_back(result.score, result.name, result.time);
        WriteBytes(TableFile("Toys"), HighScoreTable::Format(before));
        HighScoreTable table(L"Toys", Folder());
        EXPECT_EQ(table.GetEntries().size(), test.before.size());

        EXPECT_EQ(
            table.Submit(HighScoreEntry(test.submitted.score, test.submitted.name, test.submitted.time)),
            test.rank);
        EXPECT_EQ(Names(table), test.after);
        // The file always holds what the table holds.
        EXPECT_EQ(ReadBytes(TableFile("Toys")), HighScoreTable::Format(table.GetEntries()));
    }
}

TEST_F(HighScoreTableTest, Fields)
{
    HighScoreTable table(L"Garden", Folder());
    HighScoreEntry first(12345, L"Ann", 1700000000);
    first.SetAttribute(L"level", L"3");
    table.Submit(first);
    table.Submit(HighScoreEntry(-1234, L"Bob", 0));

    EXPECT_EQ(table.GetField(1, L"Name"), L"Ann");
    EXPECT_EQ(table.GetField(1, L"Score"), L"12,345");
    EXPECT_EQ(table.GetField(2, L"Score"), L"-1,234");
    EXPECT_EQ(table.GetField(1, L"level"), L"3");
    EXPECT_EQ(table.GetField(2, L"level"), L"");
    EXPECT_EQ(table.GetField(1, L"name"), L"");
    {
        // 1700000000 is 2023-11-14 22:13:20 UTC: the day depends on the zone.
        Testing::ScopedEnvironment environment;
        environment.Set("LC_ALL", "C");
        environment.Set("TZ", "UTC");
        tzset();
        EXPECT_EQ(table.GetField(1, L"Date"), L"11/14/23");
        environment.Set("TZ", "XYZ-3"); // three hours east of Greenwich
        tzset();
        EXPECT_EQ(table.GetField(1, L"Date"), L"11/15/23");
        EXPECT_EQ(table.GetField(2, L"Date"), L"01/01/70");
    }
    tzset();
    for (int rank : {0, 3, 11, -1})
        EXPECT_EQ(table.GetField(rank, L"Name"), L"") << rank;

    // Clear is memory only.
    table.Clear();
    EXPECT_EQ(table.GetField(1, L"Name"), L"");
    EXPECT_EQ(HighScoreTable(L"Garden", Folder()).GetEntries().size(), 2u);
}

// What the table does not write but a sound file may hold: a declaration,
// another root name, comments, blank text, an entry with an end tag.
TEST_F(HighScoreTableTest, SoundFileVariants)
{
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<scores>\n"
                              "  <!-- comment -->\n"
                              "  <score name=\"a\" score=\"-12\" time=\"0\" extra=\"e\"> </score>\n"
                              "\t<score time=\"-2147483648\" score=\"2147483647\" name=\"\"/>\n"
                              "</scores>\n";
    WriteBytes(TableFile("Luxury"), bytes);
    Log::Capture log;
    HighScoreTable table(L"Luxury", Folder());
    EXPECT_EQ(log.Text(), "");
    ASSERT_EQ(table.GetEntries().size(), 2u);
    EXPECT_EQ(table.GetEntries()[0].GetName(), L"a");
    EXPECT_EQ(table.GetEntries()[0].GetScore(), -12);
    EXPECT_EQ(table.GetEntries()[0].GetExtras(), (HighScoreEntry::Extras{{L"extra", L"e"}}));
    EXPECT_EQ(table.GetEntries()[1].GetScore(), 2147483647);
    EXPECT_EQ(table.GetEntries()[1].GetTime(), -2147483648LL);
    EXPECT_EQ(ReadBytes(TableFile("Luxury")), bytes);
    EXPECT_FALSE(fs::exists(TableFile("Luxury").string() + ".bad"));
}

// A damaged or oversized file is moved to ".bad" whole; the table keeps every
// whole entry (of a file that does not parse, those before the damage) and
// writes them back at once, so a restart finds them; the next result joins
// them.
TEST_F(HighScoreTableTest, DamagedOrOversizedFileIsSetAside)
{
    std::vector<HighScoreEntry> ten;
    for (int i = 0; i < HighScoreTable::MaxEntries; ++i)
        ten.emplace_back(100 - i, L"player" + std::to_wstring(i), 1);
    const std::string table = HighScoreTable::Format(ten);
    // Just after the fifth entry's line, and inside the sixth entry.
    const std::size_t sixth = table.find("\t<score name=\"player5\"");
    const std::string cutAfterFive = table.substr(0, sixth);
    const std::string cutInSixth = table.substr(0, sixth + 20);
    // A well-formed table padded to the limit, and one byte over it.
    const std::string closing = "</highscorestable>\r\n";
    const auto padded = [&](std::size_t size)
    {
        const std::string head = table.substr(0, table.size() - closing.size());
        return head + std::string(size - head.size() - closing.size(), ' ') + closing;
    };
    std::string rootRenamed = table;
    rootRenamed[1] = 'H';
    std::vector<std::wstring> allTen;
    for (const HighScoreEntry& entry : ten)
        allTen.push_back(entry.GetName());
    const std::vector<std::wstring> firstFive(allTen.begin(), allTen.begin() + 5);
    // Well-formed damage to the sixth entry's line: the other nine are whole.
    std::vector<std::wstring> allButSixth = allTen;
    allButSixth.erase(allButSixth.begin() + 5);
    const auto sixthLine = [&](const std::string& from, const std::string& to)
    {
        const std::size_t at = table.find(from, sixth);
        return table.substr(0, at) + to + table.substr(at + from.size());
    };

    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::wstring> kept;
        const char* reason; // the parser's error names the file
    };
    const std::vector<Case> cases = {
        // A full table damaged after its last entry keeps all ten.
        {"closing tag cut", table.substr(0, table.size() - 5), allTen, "Housewares.uhst: "},
        {"closing tag gone", table.substr(0, table.size() - closing.size()), allTen, "Housewares.uhst: "},
        {"a byte after the closing tag", table + "x", allTen, "Housewares.uhst: "},
        {"root tag renamed", rootRenamed, allTen, "Housewares.uhst: "},
        {"cut after the fifth entry", cutAfterFive, firstFive, "Housewares.uhst: "},
        {"cut inside the sixth entry", cutInSixth, firstFive, "Housewares.uhst: "},
        {"cut short",
         "<highscorestable>\r\n\t<score name=\"A\" score=\"3\" time=\"1\" />\r\n\t<score name=\"B",
         {L"A"},
         "Housewares.uhst: "},
        {"not XML", std::string("\x00\xff\xfe garbage", 12), {}, "Housewares.uhst: "},
        {"only blanks", "   \r\n", {}, "Housewares.uhst: "},
        {"two roots", "<a/><b/>", {}, "Housewares.uhst: "},
        {"entry tag changed", sixthLine("<score", "<scorE"), allButSixth,
         "element \"scorE\" is not an entry"},
        {"entry tag lost a byte", sixthLine("<score", "<sore"), allButSixth,
         "element \"sore\" is not an entry"},
        {"entry nested in another element",
         sixthLine("\t<score name=\"player5\" score=\"95\" time=\"1\" />",
                   "<x><score name=\"player5\" score=\"95\" time=\"1\" /></x>"),
         allButSixth, "element \"x\" is not an entry"},
        {"an element inside an entry", sixthLine(" />", "><x/></score>"), allTen,
         "element \"x\" is not an entry"},
        {"text between entries", sixthLine("\t", "x"), allTen, "Housewares.uhst: text that is not an entry"},
        {"name attribute renamed", sixthLine("name=", "nbme="), allButSixth, "an entry without a name"},
        {"score not a number", sixthLine("score=\"95\"", "score=\"9x\""), allButSixth, "not a whole number"},
        {"score out of range", sixthLine("score=\"95\"", "score=\"2147483648\""), allButSixth,
         "not a whole number"},
        {"time missing", sixthLine(" time=\"1\"", ""), allButSixth, "not a whole number"},
        {"time empty", sixthLine("time=\"1\"", "time=\"\""), allButSixth, "not a whole number"},
        {"one byte over the size limit",
         padded(HighScoreTable::MaxFileSize + 1),
         {},
         "is larger than 65536 bytes"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        fs::remove(TableFile("Housewares").string() + ".bad");
        WriteBytes(TableFile("Housewares"), test.bytes);
        Log::Capture log;
        std::unique_ptr<HighScoreTable> table;
        ASSERT_NO_THROW(table = std::make_unique<HighScoreTable>(L"Housewares", Folder()));
        EXPECT_TRUE(log.Contains("HighScoreTable: ")) << log.Text();
        EXPECT_TRUE(log.Contains(test.reason)) << log.Text();
        EXPECT_TRUE(log.Contains("set aside as \"" + TableFile("Housewares").string() + ".bad\""))
            << log.Text();
        EXPECT_EQ(ReadBytes(TableFile("Housewares").string() + ".bad"), test.bytes);
        EXPECT_EQ(Names(*table), test.kept);
        // The file holds what the log says was kept; nothing kept, no file.
        if (test.kept.empty())
            EXPECT_FALSE(fs::exists(TableFile("Housewares")));
        else
            EXPECT_EQ(ReadBytes(TableFile("Housewares")), HighScoreTable::Format(table->GetEntries()));
        EXPECT_EQ(Names(HighScoreTable(L"Housewares", Folder())), test.kept);

        // The next result joins the entries kept.
        table->Submit(HighScoreEntry(1000, L"new", 1));
        std::vector<std::wstring> joined = {L"new"};
        joined.insert(joined.end(), test.kept.begin(), test.kept.end());
        joined.resize(std::min<std::size_t>(joined.size(), HighScoreTable::MaxEntries));
        EXPECT_EQ(Names(HighScoreTable(L"Housewares", Folder())), joined);
    }

    // A table of exactly the limit is read whole.
    WriteBytes(TableFile("Housewares"), padded(HighScoreTable::MaxFileSize));
    EXPECT_EQ(HighScoreTable(L"Housewares", Folder()).GetEntries().size(), ten.size());
    EXPECT_TRUE(fs::exists(TableFile("Housewares")));
}

TEST_F(HighScoreTableTest, FailedSaveKeepsTheOldFileAndTheResult)
{
    HighScoreTable table(L"Toys", Folder());
    table.Submit(HighScoreEntry(10, L"kept", 1));
    const std::string before = ReadBytes(TableFile("Toys"));
    for (auto fault : {Platform::AtomicWriteFault::HalfWritten, Platform::AtomicWriteFault::BeforeRename})
    {
        Platform::SetAtomicWriteFault(fault);
        Log::Capture log;
        EXPECT_EQ(table.Submit(HighScoreEntry(20, L"unsaved", 2)), 1);
        Platform::SetAtomicWriteFault(Platform::AtomicWriteFault::None);
        EXPECT_TRUE(log.Contains("HighScoreTable: could not save \"" + TableFile("Toys").string() +
                                 "\" (Input/output error): the Toys high scores are not saved\n"))
            << log.Text();
        EXPECT_EQ(ReadBytes(TableFile("Toys")), before);
        table.Clear();
        table.Load();
    }
}

// A damaged file holds the only copy of its bytes until it is set aside: when
// the entries it kept cannot be written (here the temporary file's name is
// taken), it goes back under its own name and is not saved over, so the next
// start with a working disk keeps them; and a file that could not be set aside
// (every copy's name taken, the last a folder) is never saved over.
TEST_F(HighScoreTableTest, ADamagedFileIsNeverSavedOverInPlace)
{
    std::vector<HighScoreEntry> ten;
    for (int i = 0; i < HighScoreTable::MaxEntries; ++i)
        ten.emplace_back(100 - i, L"player" + std::to_wstring(i), 1);
    const std::string table = HighScoreTable::Format(ten);
    std::vector<std::wstring> allTen;
    for (const HighScoreEntry& entry : ten)
        allTen.push_back(entry.GetName());
    const std::size_t sixth = table.find("\t<score name=\"player5\"");
    std::string tagDamaged = table;
    tagDamaged[sixth + 6] = 'E';
    std::vector<std::wstring> allButSixth = allTen;
    allButSixth.erase(allButSixth.begin() + 5);

    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::wstring> kept;
    };
    const std::vector<Case> cases = {
        {"a byte appended", table + "x", allTen},
        {"cut after the fifth entry", table.substr(0, sixth), {allTen.begin(), allTen.begin() + 5}},
        {"an entry tag changed", tagDamaged, allButSixth},
        {"not XML", "garbage", {}},
    };
    const std::string file = TableFile("Toys").string();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        for (const char* copy : {".bad", ".bad.2", ".bad.3", ".bad.4", ".bad.5", ".tmp"})
            fs::remove_all(file + copy);

        // The write refused: with entries kept, the file goes back.
        fs::create_directory(file + ".tmp");
        WriteBytes(file, test.bytes);
        {
            Log::Capture log;
            HighScoreTable refused(L"Toys", Folder());
            EXPECT_EQ(Names(refused), test.kept);
            refused.Submit(HighScoreEntry(1000, L"meanwhile", 2));
            HighScoreTables(Folder()).Submit(L"Toys", HighScoreEntry(1000, L"other", 2));
            if (!test.kept.empty())
            {
                EXPECT_TRUE(log.Contains("entries kept could not be written, so the file is back in place"))
                    << log.Text();
                EXPECT_EQ(ReadBytes(file), test.bytes);
                EXPECT_FALSE(fs::exists(file + ".bad"));
                // The disk takes writes again, but the file put back is the
                // only copy of its bytes: a later result is not saved over it.
                fs::remove(file + ".tmp");
                refused.Submit(HighScoreEntry(2000, L"later", 3));
                EXPECT_EQ(ReadBytes(file), test.bytes);
                EXPECT_FALSE(fs::exists(file + ".bad"));
            }
        }
        fs::remove(file + ".tmp");
        if (!test.kept.empty())
        {
            // The next start with a working disk keeps them.
            EXPECT_EQ(Names(HighScoreTable(L"Toys", Folder())), test.kept);
            EXPECT_EQ(ReadBytes(file + ".bad"), test.bytes);
            EXPECT_EQ(ReadBytes(file),
                      HighScoreTable::Format(HighScoreTable(L"Toys", Folder()).GetEntries()));
        }

        // No name to set it aside under: the file stays as it is.
        for (const char* copy : {".bad", ".bad.2", ".bad.3", ".bad.4"})
            WriteBytes(file + copy, copy);
        fs::remove(file + ".bad.5");
        fs::create_directory(file + ".bad.5");
        WriteBytes(file + ".bad.5/inside", "x");
        WriteBytes(file, test.bytes);
        {
            Log::Capture log;
            HighScoreTable stuck(L"Toys", Folder());
            EXPECT_TRUE(
                log.Contains("the file could not be set aside (Is a directory), so it is not saved over"))
                << log.Text();
            EXPECT_EQ(ReadBytes(file), test.bytes);
            EXPECT_EQ(Names(stuck), test.kept);
            EXPECT_EQ(stuck.Submit(HighScoreEntry(1000, L"meanwhile", 2)), 1);
            EXPECT_FALSE(stuck.Save());
            HighScoreTables(Folder()).Submit(L"Toys", HighScoreEntry(1000, L"other", 2));
            EXPECT_TRUE(
                log.Contains("is damaged and holds the only copy of its bytes, so it is not overwritten"))
                << log.Text();
        }
        EXPECT_EQ(ReadBytes(file), test.bytes);
        EXPECT_EQ(ReadBytes(file + ".bad"), ".bad");
        EXPECT_EQ(ReadBytes(file + ".bad.4"), ".bad.4");
    }
}

TEST_F(HighScoreTableTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    std::vector<HighScoreEntry> ten;
    for (int i = 0; i < HighScoreTable::MaxEntries; ++i)
        ten.emplace_back(100 - i, L"stored" + std::to_wstring(i), 1);
    const std::string stored = HighScoreTable::Format(ten);
    WriteBytes(TableFile("Toys"), stored);

    // Another holder of the file keeps it from being opened.
    auto holder = Platform::FileStream::Open(TableFile("Toys"), FileAccessRead, FileOpenExisting);
    ASSERT_NE(holder, nullptr);
    Log::Capture log;
    HighScoreTable table(L"Toys", Folder());
    EXPECT_TRUE(log.Contains("HighScoreTable: cannot read \"")) << log.Text();
    EXPECT_TRUE(table.GetEntries().empty());
    // The result is kept and placed, but the ten stored ones are not replaced
    // by it; the read that failed again is all the log says of it.
    EXPECT_EQ(table.Submit(HighScoreEntry(95, L"meanwhile", 2)), 1);
    const std::string lines = log.Text();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    EXPECT_FALSE(table.Save());
    EXPECT_EQ(HighScoreTables(Folder()).Submit(L"Toys", HighScoreEntry(1000, L"other", 2)), 1);
    EXPECT_EQ(ReadBytes(TableFile("Toys")), stored);

    // Once the file can be read, the next result joins both.
    holder.reset();
    EXPECT_EQ(table.Submit(HighScoreEntry(50, L"later", 3)), -1);
    ASSERT_EQ(table.GetEntries().size(), 10u);
    EXPECT_EQ(table.GetEntries()[0].GetName(), L"stored0");
    EXPECT_EQ(table.GetEntries()[5].GetName(), L"meanwhile");
    EXPECT_EQ(table.GetEntries()[9].GetName(), L"stored8");
    EXPECT_EQ(ReadBytes(TableFile("Toys")), HighScoreTable::Format(table.GetEntries()));

    // A pipe in the file's place is no table either: refused at once, left alone.
    ASSERT_EQ(mkfifo(TableFile("Garden").c_str(), 0600), 0);
    HighScoreTable garden(L"Garden", Folder());
    garden.Submit(HighScoreEntry(1, L"g", 1));
    EXPECT_TRUE(fs::is_fifo(TableFile("Garden")));
}

TEST_F(HighScoreTableTest, TablesOfAFolder)
{
    WriteBytes(TableFile("Toys"), HighScoreTable::Format({HighScoreEntry(5, L"t", 1)}));
    WriteBytes(TableFile("Fashion"), HighScoreTable::Format({HighScoreEntry(6, L"f", 1)}));
    WriteBytes(Path("Garden.uhst.bad"), "x");
    WriteBytes(Path("Luxury.uhst.tmp"), "x");
    WriteBytes(Path("notes.txt"), "x");
    fs::create_directory(Path("Folder.uhst"));

    HighScoreTables tables(Folder());
    ASSERT_EQ(tables.GetTables().size(), 2u);
    EXPECT_EQ(tables.GetTables()[0].GetName(), L"Fashion");
    EXPECT_EQ(tables.GetTables()[1].GetName(), L"Toys");

    EXPECT_EQ(tables.Submit(L"Toys", HighScoreEntry(9, L"best", 2)), 1);
    EXPECT_EQ(tables.GetTables()[1].GetEntries().size(), 2u);
    EXPECT_EQ(HighScoreTable(L"Toys", Folder()).GetEntries().size(), 2u);

    // A table without a file yet: written, but not held until built again.
    EXPECT_EQ(tables.Submit(L"Housewares", HighScoreEntry(1, L"h", 1)), 1);
    EXPECT_TRUE(fs::exists(TableFile("Housewares")));
    EXPECT_EQ(tables.GetTables().size(), 2u);
    EXPECT_EQ(HighScoreTables(Folder()).GetTables().size(), 3u);

    tables.Clear(L"Toys");
    EXPECT_TRUE(tables.GetTables()[1].GetEntries().empty());
    EXPECT_EQ(tables.GetTables()[0].GetEntries().size(), 1u);
    tables.ClearAll();
    EXPECT_TRUE(tables.GetTables()[0].GetEntries().empty());
    EXPECT_EQ(HighScoreTable(L"Toys", Folder()).GetEntries().size(), 2u);
}
