/*
 * Walks one user-data folder and sorts what it finds. Directories named "usr…tmp" go to
 * CheckProfile. Files with a set-aside suffix are reported, and ".uhst" files are parsed by
 * libxml2 as tables with a "highscorestable" root. Inside a profile, each ".uad" file is a record
 * keyed by its lowercased stem: three known keys are checked by exact byte size, and any other key
 * must parse as a whole XML document. Every finding goes into one SaveCheckResult passed by
 * reference, so its counts run across all profiles. Filesystem calls take a std::error_code, so an
 * unreadable folder yields no entries instead of throwing.
 */
#include "Soak/SaveCheck.h"

#include "Audio/SoundSettings.h"
#include "Base/TextConversion.h"
#include "Framework/ProfileDisplayModeStore.h"
#include "Resources/UserAccount.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Soak
{
namespace
{
namespace fs = std::filesystem;

// The unsigned char parameter keeps std::tolower from getting a negative value for bytes 0x80 and
// up. Only ASCII letters change.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first so the subtraction cannot wrap below zero.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A copy the game set aside: "<file>.bad", or a later one "<file>.bad.<n>".
bool IsSetAside(const std::string& lower)
{
    if (EndsWith(lower, ".bad"))
        return true;
    const std::size_t mark = lower.rfind(".bad.");
    // mark + 5 skips ".bad." and needs at least one character after it, all digits: "x.bad.12"
    // matches, "x.bad." and "x.bad.1a" do not.
    return mark != std::string::npos && mark + 5 < lower.size() &&
           std::all_of(lower.begin() + static_cast<std::ptrdiff_t>(mark + 5), lower.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Binary records and their exact sizes; every other record is an XML document.
std::uintmax_t BinaryRecordSize(const std::string& key)
{
    // File keys arrive lowercased from the file name, so each wide record key is converted to
    // UTF-8 and lowercased before comparing. The return value 0 means "not binary", so the caller
    // parses that record as XML.
    auto is = [&key](const wchar_t* name) { return key == Lower(Brantle::ToUtf8(name)); };
    if (is(Brantle::UserAccount::AccountInformationKey))
        return Brantle::UserAccount::AccountInformationSize;
    if (is(Brantle::SoundSettings::RecordKey))
        return sizeof(Brantle::SoundSettings);
    if (is(Brantle::ProfileDisplayModeStore::RecordKey))
        return sizeof(std::int32_t);
    return 0;
}

// A whole document: well formed from the declaration to the end of the root,
// with the expected root name when one is given.
bool ReadsAsXml(const fs::path& path, const char* root, std::string& why)
{
    xmlDocPtr document =
        xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!document)
    {
        const xmlError* error = xmlGetLastError();
        why = error && error->message ? error->message : "not an XML document";
        // Trailing line breaks in libxml2 messages are cut so each problem stays on one report
        // line.
        while (!why.empty() && (why.back() == '\n' || why.back() == '\r'))
            why.pop_back();
        return false;
    }
    const xmlNode* top = xmlDocGetRootElement(document);
    // Only the root's name is lowercased, so the root argument must already be lowercase; a null
    // root accepts any root element.
    const bool rooted = top && (!root || Lower(reinterpret_cast<const char*>(top->name)) == root);
    if (!rooted)
        why = "no root element";
    xmlFreeDoc(document);
    return rooted;
}

void CheckProfile(const fs::path& folder, SaveCheckResult& result)
{
    bool named = false;
    // records is shared across profiles, so an empty profile is detected by comparing against the
    // count on entry.
    const int recordsBefore = result.records;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        const std::string lower = Lower(name);
        if (IsSetAside(lower))
        {
            result.problems.push_back(entry.path().string() + ": set aside as damaged");
            continue;
        }
        if (!EndsWith(lower, ".uad"))
            continue;
        ++result.records;
        // Drops ".uad": "accountinformation.uad" gives the key "accountinformation".
        const std::string key = lower.substr(0, lower.size() - 4);
        // On a failed query the error_code form returns static_cast<uintmax_t>(-1), which matches
        // no expected size and is reported as a size mismatch.
        const std::uintmax_t size = entry.file_size(error);
        if (const std::uintmax_t expected = BinaryRecordSize(key))
        {
            if (size != expected)
                result.problems.push_back(entry.path().string() + ": " + std::to_string(size) +
                                          " bytes, a whole record has " + std::to_string(expected));
            else if (key == Lower(Brantle::ToUtf8(Brantle::UserAccount::AccountInformationKey)))
            {
                char first[2] = {0, 0};
                if (FILE* file = std::fopen(entry.path().c_str(), "rb"))
                {
                    // A record counts as named only when two bytes can be read and at least one of
                    // them is non-zero. If the file cannot be opened, named stays false.
                    named = std::fread(first, 1, 2, file) == 2 && (first[0] != 0 || first[1] != 0);
                    std::fclose(file);
                }
                if (!named)
                    result.problems.push_back(entry.path().string() + ": the profile has no name");
            }
            // A binary record is never handed to the XML parser, whatever its size.
            continue;
        }
        std::string why;
        if (!ReadsAsXml(entry.path(), nullptr, why))
            result.problems.push_back(entry.path().string() + ": " + why);
    }
    // No record at all: a profile whose making was cut short, which the game's
    // start removes; records without the name record are a profile that lost it.
    if (result.records == recordsBefore)
        ++result.partialProfiles;
    else if (!named && !fs::exists(folder / "AccountInformation.uad", error))
        result.problems.push_back(folder.string() + ": a profile folder without its name record");
}
} // namespace

SaveCheckResult CheckSaves(const fs::path& userDataFolder)
{
    SaveCheckResult result;
    std::error_code error;
    // A missing folder is no problem: it yields an all-zero result with no entries.
    if (!fs::is_directory(userDataFolder, error))
        return result;
    for (const fs::directory_entry& entry : fs::directory_iterator(userDataFolder, error))
    {
        const std::string lower = Lower(entry.path().filename().string());
        if (entry.is_directory(error))
        {
            // rfind with position 0 is a prefix test. Directories that do not match are skipped
            // without a report.
            if (lower.rfind("usr", 0) == 0 && EndsWith(lower, ".tmp"))
                CheckProfile(entry.path(), result);
            continue;
        }
        // A set-aside table such as "x.uhst.bad" is reported here and then skipped by the ".uhst"
        // test below, so it is never parsed.
        if (IsSetAside(lower))
            result.problems.push_back(entry.path().string() + ": set aside as damaged");
        if (!EndsWith(lower, ".uhst"))
            continue;
        ++result.tables;
        std::string why;
        if (!ReadsAsXml(entry.path(), "highscorestable", why))
            result.problems.push_back(entry.path().string() + ": " + why);
    }
    return result;
}
} // namespace Soak
