/*
 * Each partition scans its root once, when it is built, into two maps: one from a lower-cased stem
 * to the folder holding it, one from that folder plus the lower-cased file name to the name as
 * spelled on disk. Find first tries the spec's own folder and then falls back to the maps, so a
 * request can find a file anywhere below the root whatever its letter case. A file added after the
 * scan is found only when the spec names its folder. Open resolves the same folder and name
 * without the maps and hands the path to FileStream::Open.
 */
#include "Platform/FileSystemPartition.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/FileStream.h"

#include <algorithm>
#include <locale.h>
#include <vector>
#include <wctype.h>

namespace fs = std::filesystem;

namespace Brantle::Platform
{
namespace
{
// Paths are converted through UTF-8 explicitly: std::filesystem's own wide
// conversion uses the C locale and throws on anything beyond ASCII.
fs::path ToPath(std::wstring_view text)
{
    return fs::path(ToUtf8(text));
}

std::wstring ToWide(const fs::path& path)
{
    return FromUtf8(path.native());
}

locale_t FileNameLocale()
{
    // If newlocale fails, it gives null, and LowerCase then lowers ASCII letters only.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

void LogRefusal(const FileSpec& spec)
{
    BRANTLE_LOG("FileSystem: refused a request outside its folder: folder \"%s\", file \"%s\"\n",
                ToUtf8(spec.GetFolder()).c_str(), ToUtf8(spec.GetFileName()).c_str());
}
} // namespace

std::wstring FileSystemPartition::LowerCase(std::wstring_view text)
{
    std::wstring lower(text);
    locale_t locale = FileNameLocale();
    for (wchar_t& c : lower)
    {
        if (locale)
            c = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale));
        else if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return lower;
}

FileSystemPartition::FileSystemPartition(const std::wstring& root)
{
    std::error_code error;
    fs::path path = ToPath(root);
    fs::path absolute = fs::absolute(path, error);
    // If absolute fails, the path is kept as given. A trailing slash, as in "/data/", leaves an
    // empty filename, which the next step trims to "/data".
    m_root = (error ? path : absolute).lexically_normal();
    if (!m_root.has_filename() && m_root.has_relative_path())
        m_root = m_root.parent_path();
    m_rootText = ToWide(m_root);

    std::set<fs::path> visited;
    IndexFolder(m_root, visited);
}

void FileSystemPartition::IndexFolder(const fs::path& folder, std::set<fs::path>& visited)
{
    // Linked folders are followed, each real folder once, so a link loop ends.
    std::error_code error;
    fs::path real = fs::canonical(folder, error);
    // A folder that cannot be resolved is skipped without a message.
    if (error || !visited.insert(real).second)
        return;

    struct Entry
    {
        std::wstring lower;
        fs::directory_entry entry;
    };
    std::vector<Entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back({LowerCase(ToWide(it->path().filename())), *it});
    // The system lists entries in no useful order; name order keeps "the last
    // one listed wins" the same on every machine.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b)
              {
                  if (a.lower != b.lower)
                      return a.lower < b.lower;
                  // Names that are equal once lowered, such as "A.txt" and "a.txt", are ordered by
                  // raw bytes, so the same one is indexed last every time.
                  return a.entry.path().filename().native() < b.entry.path().filename().native();
              });

    for (const Entry& item : entries)
    {
        const fs::path name = item.entry.path().filename();
        if (item.entry.is_directory(error))
        {
            // Folders whose names begin with a dot are not scanned.
            if (name.native().front() != '.')
                IndexFolder(item.entry.path(), visited);
            continue;
        }
        if (!item.entry.is_regular_file(error))
            continue;
        // A stem seen again overwrites the folder stored earlier. With a/x.png and b/x.xml, stem x
        // maps only to b, so "x.png" is no longer found through the index.
        m_index[LowerCase(ToWide(name.stem()))] = folder;
        m_files[folder.native() + "/" + ToUtf8(item.lower)] = name;
    }
}

std::optional<fs::path> FileSystemPartition::ResolveFileName(const FileSpec& spec)
{
    std::wstring fileName = spec.GetFileName();
    // The two-character string is needed so the NUL is part of the set and does not end the
    // literal. Refusing ".", "..", slashes and NUL keeps the name from stepping into another
    // folder.
    if (fileName == L"." || fileName == L".." ||
        fileName.find_first_of(std::wstring(L"/\0", 2)) != std::wstring::npos)
        return std::nullopt;
    return ToPath(fileName);
}

bool FileSystemPartition::IsInsideRoot(const fs::path& path) const
{
    fs::path relative = path.lexically_relative(m_root);
    // An empty result means the path cannot be related to the root, and a first element ".." means
    // it climbs out. The root itself gives ".", which counts as inside.
    return !relative.empty() && *relative.begin() != "..";
}

std::optional<fs::path> FileSystemPartition::ResolveFolder(const FileSpec& spec) const
{
    if (!spec.HasFolder())
        return m_root;
    if (spec.GetFolder().find(L'\0') != std::wstring::npos)
        return std::nullopt;
    fs::path folder = ToPath(spec.GetFolder());
    for (const fs::path& element : folder)
    {
        // Any ".." is refused, even one that would stay inside, before normalising could hide it.
        if (element == "..")
            return std::nullopt;
    }
    if (folder.is_absolute())
    {
        folder = folder.lexically_normal();
        if (!IsInsideRoot(folder))
            return std::nullopt;
        return folder;
    }
    return (m_root / folder).lexically_normal();
}

void FileSystemPartition::FillSpec(FileSpec& spec, const fs::path& file) const
{
    // For root /r and file /r/Data/Map.xml, this sets folder "Data", name "Map" and extension
    // ".xml". A file directly in the root has an empty parent, which is stored as ".".
    fs::path relative = file.lexically_normal().lexically_relative(m_root);
    fs::path folder = relative.parent_path();
    spec.SetFolder(folder.empty() ? std::wstring(L".") : ToWide(folder));
    spec.SetName(ToWide(relative.stem()));
    spec.SetExtension(ToWide(relative.extension()));
}

bool FileSystemPartition::Find(FileSpec& spec)
{
    if (!spec.HasName())
        return false;
    std::optional<fs::path> fileName = ResolveFileName(spec);
    std::optional<fs::path> folder = ResolveFolder(spec);
    if (!fileName || !folder)
    {
        LogRefusal(spec);
        return false;
    }

    std::error_code error;
    if (spec.HasFolder())
    {
        fs::path candidate = *folder / *fileName;
        if (fs::is_regular_file(candidate, error))
        {
            FillSpec(spec, candidate);
            return true;
        }
        // An absolute folder is one of the engine's own (a profile): a file
        // missing there must not be taken from another profile by name.
        if (ToPath(spec.GetFolder()).is_absolute())
            return false;
    }

    // The stem gives exactly one folder, and the full lowered name must also be listed there, so a
    // stem that matches with another extension fails.
    auto folderEntry = m_index.find(LowerCase(spec.GetName()));
    if (folderEntry == m_index.end())
        return false;
    auto fileEntry = m_files.find(folderEntry->second.native() + "/" + ToUtf8(LowerCase(spec.GetFileName())));
    if (fileEntry == m_files.end())
        return false;
    fs::path candidate = folderEntry->second / fileEntry->second;
    // The file may have gone since the scan.
    if (!fs::is_regular_file(candidate, error))
        return false;
    FillSpec(spec, candidate);
    return true;
}

IStream* FileSystemPartition::Open(FileSpec& spec, int access, int disposition)
{
    if (!spec.HasName())
        return nullptr;
    std::optional<fs::path> fileName = ResolveFileName(spec);
    std::optional<fs::path> folder = ResolveFolder(spec);
    if (!fileName || !folder)
    {
        LogRefusal(spec);
        return nullptr;
    }
    // With no folder, the file is opened in the root itself, and the disposition decides whether a
    // missing file is created.
    return FileStream::Open(*folder / *fileName, access, disposition).release();
}
} // namespace Brantle::Platform
