/*
 * Keeps a file-backed list of the best results. Construction loads the file, and each submission
 * merges, sorts, trims to MaxEntries and saves. Load parses with ReadEntries, and on damage or an
 * oversized file hands it to SetAside, which moves it away and writes what was kept. Save
 * serialises through Format and replaces the file atomically. Two flags shared by these steps,
 * m_unread and m_damagedInPlace, block every save while the stored file is unreadable or still
 * holds the only copy of damaged bytes.
 */
#include "Framework/HighScoreTable.h"

#include "Base/Log.h"
#include "Base/MessageFormatter.h"
#include "Base/TextConversion.h"
#include "Base/XMLParser.h"
#include "Framework/Application.h"
#include "Platform/AtomicFile.h"
#include "Platform/DamagedFile.h"
#include "Platform/FileStream.h"
#include "Platform/FolderOperations.h"
#include "Platform/IFileSystem.h"
#include "Platform/LocalDate.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

namespace Brantle
{
namespace
{
bool IsReservedAttribute(const std::wstring& key)
{
    // These keys are written as fixed attributes, so reading skips them as extras and writing
    // never repeats them.
    return key == L"name" || key == L"score" || key == L"time";
}

// Characters XML 1.0 allows in a document.
bool IsXmlCharacter(wchar_t character)
{
    const auto code = static_cast<std::uint32_t>(character);
    // Example: a tab (0x9) passes, a form feed (0xC) is dropped, and so is 0xFFFE.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Extra keys are written as attribute names; anything but a plain ASCII XML
// name (or a key that would repeat a fixed attribute) would break the file.
bool IsWritableKey(const std::wstring& key)
{
    // An empty key would write an attribute with no name, and a reserved key would duplicate name,
    // score or time.
    if (key.empty() || IsReservedAttribute(key))
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
    {
        const wchar_t c = key[i];
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c == L':';
        const bool other = (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
        // Example: "_rank" passes; "2nd" fails at index 0 because digits may only follow the first
        // character; "a b" fails at the space.
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

std::string Escape(const std::wstring& text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (wchar_t c : text)
    {
        // Characters XML cannot represent are dropped rather than escaped, since no entity would
        // make them legal.
        if (!IsXmlCharacter(c))
            continue;
        switch (c)
        {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return ToUtf8(escaped);
}

// The value of a number attribute exactly as the table writes it: decimal
// digits after an optional minus, within int's range.
std::optional<int> ReadWholeNumber(const AttributeContainer& element, const wchar_t* attribute)
{
    if (!element.HasAttribute(attribute))
        return std::nullopt;
    const std::wstring text = element.GetString(attribute);
    const bool negative = !text.empty() && text[0] == L'-';
    // Example: "-12" gives first 1 and value -12; "+5" fails on the plus sign; "-" alone has no
    // digits and fails.
    const std::size_t first = negative ? 1 : 0;
    // Eleven digits already pass int's range.
    if (text.size() == first || text.size() - first > 10)
        return std::nullopt;
    // A long long holds ten digits without overflow, so the check below can still see values past
    // int's range.
    long long value = 0;
    for (std::size_t i = first; i < text.size(); ++i)
    {
        if (text[i] < L'0' || text[i] > L'9')
            return std::nullopt;
        value = value * 10 + (text[i] - L'0');
    }
    if (negative)
        value = -value;
    // Example: "2147483648" is rejected, while "-2147483648" is accepted as int's minimum.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::wstring UserDataFolder()
{
    return Application::GetInstance()->GetUserDataPath();
}
} // namespace

HighScoreTable::HighScoreTable(std::wstring name) : HighScoreTable(std::move(name), UserDataFolder()) {}

HighScoreTable::HighScoreTable(std::wstring name, std::wstring folder)
    : m_name(std::move(name)), m_folder(std::move(folder))
{
    // One spare slot lets a single submission append before trimming back to MaxEntries without
    // reallocating.
    m_entries.reserve(MaxEntries + 1);
    Load();
}

std::wstring HighScoreTable::GetPath() const
{
    std::wstring path = m_folder;
    // Adds a separator only when the folder lacks one. An empty folder gives a bare "<name>.uhst".
    if (!path.empty() && path.back() != L'/')
        path += L'/';
    return path + m_name + FileExtension;
}

int HighScoreTable::Submit(const HighScoreEntry& entry)
{
    SubmitAll({entry});
    // Searching after the sort and trim finds the place the entry ended up in. An identical stored
    // result comes first, so its rank is returned.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].IsSameResult(entry))
            return static_cast<int>(i) + 1;
    return -1;
}

void HighScoreTable::SubmitAll(const std::vector<HighScoreEntry>& entries)
{
    // Ten stored results must never be replaced by the ones given since.
    if (m_unread)
        Load();
    // One stable sort keeps equal results in the order given, as adding them
    // one at a time would.
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    // The comparator b < a sorts best first. Example: two scores of 50 at times 10 and 20 order
    // with the time-20 entry first.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const HighScoreEntry& a, const HighScoreEntry& b) { return b < a; });
    // A new result worse than ten stored ones is dropped here, so Submit then returns -1.
    if (m_entries.size() > static_cast<std::size_t>(MaxEntries))
        m_entries.erase(m_entries.begin() + MaxEntries, m_entries.end());
    // A table still unread is not saved, as Load has just logged.
    if (!m_unread)
        Save();
}

std::wstring HighScoreTable::GetField(int rank, const std::wstring& field) const
{
    if (rank < 1 || rank > static_cast<int>(m_entries.size()))
        return {};
    const HighScoreEntry& entry = m_entries[static_cast<std::size_t>(rank - 1)];
    if (field == L"Name")
        return entry.GetName();
    if (field == L"Score")
        return (MessageFormatter(L"%1%") % entry.GetScore()).Str();
    if (field == L"Date")
        return Platform::FormatShortDate(entry.GetTime());
    // Other fields are matched exactly against extra keys, and a missing key gives empty text.
    auto extra = entry.GetExtras().find(field);
    return extra == entry.GetExtras().end() ? std::wstring() : extra->second;
}

bool HighScoreTable::Load()
{
    const std::string path = ToUtf8(GetPath());
    auto stream = Platform::FileStream::Open(path, FileAccessRead, FileOpenExisting);
    if (!stream)
    {
        // A missing file leaves m_unread false, so a fresh table can be saved. Any other open
        // failure blocks saves until a later Load succeeds.
        m_unread = !Platform::IsMissing(path);
        if (m_unread)
            BRANTLE_LOG("HighScoreTable: cannot read \"%s\"; the table is not saved until it can be read\n",
                        path.c_str());
        return false;
    }
    // A successful open clears both flags, because this read decides the file's state afresh.
    m_unread = false;
    m_damagedInPlace = false;
    // The parser reads no further than the size the stream reports.
    if (stream->GetSize() > MaxFileSize)
    {
        // The stream is released before SetAside so the file is not held open while it is moved.
        stream.reset();
        SetAside("\"" + path + "\" is larger than " + std::to_string(MaxFileSize) + " bytes");
        return false;
    }
    std::string damage;
    try
    {
        // Entries go straight into m_entries, so those read before a parse error are kept.
        damage = ReadEntries(stream.get(), GetPath(), m_entries);
    }
    catch (const xml_error& error)
    {
        damage = error.what();
    }
    if (damage.empty())
        return true;
    stream.reset();
    SetAside(damage);
    return false;
}

void HighScoreTable::SetAside(const std::string& reason)
{
    const std::string path = ToUtf8(GetPath());
    std::error_code error;
    const std::optional<std::string> setAside = Platform::SetAsideDamagedFile(path, error);
    if (!setAside)
    {
        // The damaged file still sits at its path, and this flag stops Save from overwriting it.
        m_damagedInPlace = true;
        BRANTLE_LOG(
            "HighScoreTable: %s; %zu entries kept, the file could not be set aside (%s), so it is not "
            "saved over\n",
            reason.c_str(), m_entries.size(), error.message().c_str());
        return;
    }
    // What was kept is written at once: a full table submits nothing, so no
    // later save would, and the next start would find no file.
    if (m_entries.empty() || Save())
    {
        BRANTLE_LOG("HighScoreTable: %s; %zu entries kept, the file set aside as \"%s\"\n", reason.c_str(),
                    m_entries.size(), setAside->c_str());
        return;
    }
    // Entries that could not be written would be lost at the next start,
    // which finds no file: the damaged file goes back to be read again then.
    if (Platform::PutBackSetAsideFile(*setAside, path, error))
    {
        m_damagedInPlace = true;
        BRANTLE_LOG("HighScoreTable: %s; the %zu entries kept could not be written, so the file is back in "
                    "place, to be read again at the next start, and is not saved over\n",
                    reason.c_str(), m_entries.size());
        return;
    }
    // Neither the save nor the put-back worked. The entries exist only in memory and the bytes
    // only in the set-aside copy.
    BRANTLE_LOG(
        "HighScoreTable: %s; the %zu entries kept could not be written, and the file could not be put "
        "back from \"%s\" (%s)\n",
        reason.c_str(), m_entries.size(), setAside->c_str(), error.message().c_str());
}

bool HighScoreTable::Save() const
{
    const std::string path = ToUtf8(GetPath());
    // An unread file would otherwise be replaced by a table lacking its stored results.
    if (m_unread)
    {
        BRANTLE_LOG("HighScoreTable: \"%s\" was not read, so it is not overwritten\n", path.c_str());
        return false;
    }
    if (m_damagedInPlace)
    {
        BRANTLE_LOG("HighScoreTable: \"%s\" is damaged and holds the only copy of its bytes, so it is not "
                    "overwritten\n",
                    path.c_str());
        return false;
    }
    const std::string text = Format(m_entries);
    std::error_code error;
    if (Platform::WriteFileAtomically(path, text.data(), text.size(), error))
        return true;
    BRANTLE_LOG("HighScoreTable: could not save \"%s\" (%s): the %s high scores are not saved\n",
                path.c_str(), error.message().c_str(), ToUtf8(m_name).c_str());
    return false;
}

std::string HighScoreTable::Format(const std::vector<HighScoreEntry>& entries)
{
    std::string text = "<highscorestable>\r\n";
    for (const HighScoreEntry& entry : entries)
    {
        // Numbers need no escaping. Every attribute, including the last, is followed by a space
        // before "/>".
        text += "\t<score name=\"" + Escape(entry.GetName()) + "\" score=\"" +
                std::to_string(entry.GetScore()) + "\" time=\"" + std::to_string(entry.GetTime()) + "\" ";
        // Extras come out in map key order, so the same entry always yields the same bytes.
        for (const auto& [key, value] : entry.GetExtras())
            if (IsWritableKey(key))
                text += Escape(key) + "=\"" + Escape(value) + "\" ";
        text += "/>\r\n";
    }
    text += "</highscorestable>\r\n";
    return text;
}

std::string HighScoreTable::ReadEntries(IStream* stream, const std::wstring& streamName,
                                        std::vector<HighScoreEntry>& entries)
{
    std::string damage;
    // Only the first problem is recorded, prefixed with the stream name, so the log gives one
    // cause.
    const auto noteDamage = [&](const std::string& what)
    {
        if (damage.empty())
            damage = ToUtf8(streamName) + ": " + what;
    };
    XMLParser parser;
    // A stream the parser cannot open yields no entries and an empty reason, so Load treats it as
    // undamaged.
    if (!parser.Open(stream, streamName))
        return damage;
    // 1 inside the root (whatever its name), 2 inside an entry.
    int depth = 0;
    for (; !parser.AtEnd(); parser.Next())
    {
        const XMLParser::Element* element = parser.Current();
        if (element->type == XMLParser::Element::EndTag)
        {
            --depth;
            continue;
        }
        if (element->type == XMLParser::Element::Text)
        {
            // Whitespace between elements is allowed, and text outside the root (depth 0) is
            // ignored.
            if (depth > 0 && element->name.find_first_not_of(L" \t\r\n") != std::wstring::npos)
                noteDamage("text that is not an entry");
            continue;
        }
        // The first start tag is the root, whatever its name, and its attributes are ignored.
        if (++depth == 1)
            continue;
        // A nested element inside an entry or a non-score child counts as damage, but the loop
        // goes on, so later entries are still read.
        if (depth > 2 || element->name != L"score")
        {
            noteDamage("element \"" + ToUtf8(element->name) + "\" is not an entry");
            continue;
        }
        std::optional<int> score, time;
        if (!element->HasAttribute(L"name") || !(score = ReadWholeNumber(*element, L"score")) ||
            !(time = ReadWholeNumber(*element, L"time")))
        {
            noteDamage("an entry without a name, or whose score or time is not a whole number");
            continue;
        }
        HighScoreEntry entry(*score, element->GetString(L"name"), *time);
        // Every other attribute becomes an extra, even keys that Format would not write back.
        for (const auto& [key, value] : element->GetAttributes())
            if (!IsReservedAttribute(key))
                entry.SetAttribute(key, value);
        entries.push_back(std::move(entry));
    }
    return damage;
}
} // namespace Brantle
