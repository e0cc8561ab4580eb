/*
 * Reads an INI file into a flat list of section, key and value entries, which GetString searches
 * in file order. Load reads the raw bytes, drops a UTF-8 byte-order mark and hands the decoded
 * text to Parse; Parse may also be called directly, and each of them replaces whatever was loaded
 * before.
 */
#include "Base/IniFile.h"

#include "Base/TextConversion.h"

#include <fstream>
#include <iterator>

namespace Brantle
{
namespace
{
bool IsBlank(wchar_t c)
{
    // Carriage return counts as blank, so lines ending in CRLF lose the \r when trimmed.
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f';
}

std::wstring Trim(const std::wstring& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

wchar_t LowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool EqualIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}
} // namespace

bool IniFile::Load(const std::wstring& path)
{
    m_entries.clear();
    std::ifstream file(ToUtf8(path), std::ios::binary);
    if (!file)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reading to the end only sets the end-of-file state; only a bad stream counts as a failed
    // read.
    if (file.bad())
        return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    Parse(FromUtf8(bytes));
    return true;
}

void IniFile::Parse(const std::wstring& text)
{
    m_entries.clear();
    std::wstring section;
    bool inSection = false;
    std::size_t start = 0;
    // The <= lets a last line without a trailing newline be parsed; after a final newline one
    // empty segment is read and skipped.
    while (start <= text.size())
    {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = Trim(text.substr(start, end - start));
        start = end + 1;

        if (line.empty() || line[0] == L';')
            continue;
        if (line[0] == L'[')
        {
            const std::size_t close = line.find(L']');
            // For "[Video]" close is 6 and the name is characters 1 to 5, "Video"; without a
            // closing bracket the rest of the line is the name.
            section = Trim(line.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1));
            inSection = true;
            continue;
        }
        const std::size_t equals = line.find(L'=');
        // Key lines before the first section header, and lines without "=", are ignored.
        if (!inSection || equals == std::wstring::npos)
            continue;
        std::wstring value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        m_entries.push_back(Entry{section, Trim(line.substr(0, equals)), value});
    }
}

std::wstring IniFile::GetString(const std::wstring& section, const std::wstring& key,
                                const std::wstring& defaultValue, std::size_t maxLength) const
{
    // A linear scan, so the earliest matching entry wins over later duplicates.
    for (const Entry& entry : m_entries)
    {
        if (EqualIgnoringCase(entry.section, section) && EqualIgnoringCase(entry.key, key))
            return maxLength && entry.value.size() > maxLength ? entry.value.substr(0, maxLength)
                                                               : entry.value;
    }
    return maxLength && defaultValue.size() > maxLength ? defaultValue.substr(0, maxLength) : defaultValue;
}
} // namespace Brantle
