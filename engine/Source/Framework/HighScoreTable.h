// One named table of the ten best results, kept in "<name>.uhst" in the
// user-data folder and shared by every profile.
//
// The file is small XML (UTF-8, CR LF line ends, no declaration):
//   <highscorestable>
//   \t<score name="..." score="12" time="1700000000" key="value" />
//   </highscorestable>
// with "&", quote, "<" and ">" escaped and characters XML does not allow
// dropped. Every save replaces the file atomically.
//
// Damage never stops the game: a file that does not parse, or holds anything
// under its root that is not a whole entry (another element, text, an entry
// without a name or whose score or time is not a whole number), is logged and
// set aside beside itself ("<name>.uhst.bad", then ".bad.2" and on: see
// Platform/DamagedFile.h), and the table keeps every whole entry (of a file
// that does not parse, those read before the damage) and saves them at once,
// so the file holds what the log says was kept. A file larger than
// MaxFileSize is set aside the same way, unread (nothing kept): parsing holds
// some twenty times the file's size in memory. Saving failures are logged
// with the system's reason; the results stay in memory.
//
// A damaged file is the only copy of its bytes until it is set aside, so it
// is never written over by this table: not when it could not be set aside,
// and not when the entries kept could not be saved, in which case it is moved
// back to its own name to be read again at the next start.
//
// Only a file that does not exist gives an empty table. A file that is there
// but cannot be opened (held by another program, no permission, too many
// open files, not a regular file) is logged and never overwritten: the table
// is not saved until a later Submit manages to read it, and then keeps both
// the stored results and the ones given meanwhile.
//
// UI thread only. Two tables of the same name do not see each other's
// results until they are built again; the last to save wins.
#pragma once

#include "Framework/HighScoreEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brantle
{
class IStream;

class HighScoreTable
{
public:
    static constexpr int MaxEntries = 10;
    // Ten entries with the longest names take a few kilobytes.
    static constexpr std::uint32_t MaxFileSize = 64u * 1024u;
    static constexpr const wchar_t* FileExtension = L".uhst";

    // Loads the table of that name from the application's user-data folder.
    // Throws std::runtime_error when no Application exists.
    explicit HighScoreTable(std::wstring name);
    // Loads the table of that name from folder.
    HighScoreTable(std::wstring name, std::wstring folder);

    // Reads the stored file first when it could not be read before. Adds the
    // entry, sorts best first (higher score, then the later time; equal
    // results keep their order, the new one behind), keeps the best ten and
    // saves (not while the file still cannot be read; the read logs that).
    // Returns the 1-based place of the first entry that is the same
    // result as the one given, or -1 when it did not make the table.
    int Submit(const HighScoreEntry& entry);
    // Submit for each entry in turn, saved once: the log says once for the
    // lot when the table cannot be saved.
    void SubmitAll(const std::vector<HighScoreEntry>& entries);

    // Forgets every entry; the file stays until the next save.
    void Clear() { m_entries.clear(); }

    std::wstring GetName() const { return m_name; }
    const std::vector<HighScoreEntry>& GetEntries() const { return m_entries; }
    // "<folder>/<name>.uhst"
    std::wstring GetPath() const;

    // Display text of a field of the entry at rank (1-based; empty text outside
    // the table): "Name"; "Score" with a comma every three digits; "Date" in
    // the user's short date format; any other field: that extra attribute or
    // the empty text.
    std::wstring GetField(int rank, const std::wstring& field) const;

    // Reads the file again (appending to the entries). False when the file is
    // missing, could not be read (logged; see above), was damaged or too large
    // (then it is set aside as described above).
    bool Load();
    // Writes the file; false (and logged) when it could not be written, or
    // while the stored file could not be read or is damaged and still in
    // place (it stays as it is).
    bool Save() const;

    // The file's exact bytes for entries.
    static std::string Format(const std::vector<HighScoreEntry>& entries);
    // Appends an entry for every whole entry under the document's root
    // (whatever the root's name): an element "score" with a name and a score
    // and time in decimal; its other attributes are extras. Returns, starting
    // with streamName and ": ", the first thing under the root that is no
    // whole entry; empty when there is none. Throws xml_error when the
    // document is malformed; the entries read before the damage stay appended.
    static std::string ReadEntries(IStream* stream, const std::wstring& streamName,
                                   std::vector<HighScoreEntry>& entries);

private:
    // Sets the file aside and logs why; saves the entries kept, if any, once
    // the file was moved, and moves it back when they could not be saved.
    void SetAside(const std::string& reason);

    std::wstring m_name;
    std::wstring m_folder;
    std::vector<HighScoreEntry> m_entries;
    // The stored file exists but the last Load could not read it.
    bool m_unread = false;
    // The last Load found the file damaged and it is still there, the only
    // copy of its bytes: never saved over.
    bool m_damagedInPlace = false;
};
} // namespace Brantle
