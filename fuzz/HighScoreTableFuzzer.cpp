// Reads any bytes as a high-score file. Only xml_error may leave the reader,
// and whatever was read must save as a file that reads back the same: the
// writer's escaping and character filtering must keep every file well-formed.
// With the first byte odd, the input goes through a real table file instead,
// which must never throw (a damaged file is set aside).
#include "Base/XMLError.h"
#include "Framework/HighScoreTable.h"
#include "SaveFolder.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace Brantle;

namespace
{
std::vector<HighScoreEntry> Read(const std::string& text, bool mustParse)
{
    std::vector<HighScoreEntry> entries;
    Testing::MemoryStream stream(text);
    try
    {
        // Everything the writer makes is a whole entry.
        if (!HighScoreTable::ReadEntries(&stream, L"Fuzz", entries).empty() && mustParse)
            __builtin_trap();
    }
    catch (const xml_error&)
    {
        if (mustParse)
            __builtin_trap();
    }
    return entries;
}

void CheckSameResults(const std::vector<HighScoreEntry>& a, const std::vector<HighScoreEntry>& b)
{
    if (a.size() != b.size())
        __builtin_trap();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].GetScore() != b[i].GetScore() || a[i].GetTime() != b[i].GetTime())
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (data[0] & 1)
    {
        const std::filesystem::path folder = FuzzSaveFolder();
        std::ofstream(folder / "Fuzz.uhst", std::ios::binary | std::ios::trunc) << text;
        HighScoreTable table(L"Fuzz", folder.wstring());
        const int rank = table.Submit(HighScoreEntry(static_cast<int>(size), L"fuzz", 1));
        if (table.GetEntries().size() > static_cast<std::size_t>(HighScoreTable::MaxEntries) || rank == 0 ||
            rank > HighScoreTable::MaxEntries)
            __builtin_trap();
        for (int place = 0; place <= HighScoreTable::MaxEntries + 1; ++place)
            for (const wchar_t* field : {L"Name", L"Score", L"Date", L"extra"})
                table.GetField(place, field);
        CheckSameResults(HighScoreTable(L"Fuzz", folder.wstring()).GetEntries(), table.GetEntries());
        return 0;
    }

    const std::vector<HighScoreEntry> entries = Read(text, false);
    // A file the writer made always parses; after one round trip (attribute
    // blanks are normalised by the reader) the text is stable.
    const std::string first = HighScoreTable::Format(entries);
    const std::vector<HighScoreEntry> once = Read(first, true);
    CheckSameResults(once, entries);
    const std::string second = HighScoreTable::Format(once);
    const std::string third = HighScoreTable::Format(Read(second, true));
    if (second != third)
        __builtin_trap();
    return 0;
}
