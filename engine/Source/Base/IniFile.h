// A small INI-file reader in the manner of the Windows private-profile files:
// "[Section]" lines open sections, "key=value" lines give values, lines that
// start with ";" are comments. Section and key names ignore ASCII case; the
// first section and the first key of a name win. Values lose surrounding
// white space and one pair of matching surrounding quotes. Text is UTF-8
// (a byte-order mark is skipped).
#pragma once

#include <string>
#include <vector>

namespace Brantle
{
class IniFile
{
public:
    // False (and nothing loaded) when the file cannot be read.
    bool Load(const std::wstring& path);
    void Parse(const std::wstring& text);

    // The value, or defaultValue when the section or key is missing; at most
    // maxLength characters of it (0: no limit).
    std::wstring GetString(const std::wstring& section, const std::wstring& key,
                           const std::wstring& defaultValue, std::size_t maxLength = 0) const;

private:
    struct Entry
    {
        std::wstring section;
        std::wstring key;
        std::wstring value;
    };
    std::vector<Entry> m_entries;
};
} // namespace Brantle
