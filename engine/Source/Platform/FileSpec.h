// A request for one file: a partition kind, an optional folder, a base name and
// an extension. The file system's Find rewrites a request it resolves, so that
// the folder, name and extension name the file actually found (relative to the
// partition's root, in the letter case it has on disk).
//
// Kinds: 0 and 1 the executable's folder tree, 2 the shared application-data
// folder, 3 the user's application-data folder (see IFileSystem).
//
// An empty string means "unset": an unset folder is the partition's root and an
// unset name finds nothing. A folder is either relative to the partition's root
// (no ".." elements) or an absolute folder inside that root (the engine's own
// profile folders); the file system refuses anything that would reach outside.
#pragma once

#include <string>
#include <utility>

namespace Brantle
{
class FileSpec
{
public:
    static constexpr int DefaultKind = 1;

    // Kind 1, nothing set.
    FileSpec() = default;
    // A file found by name below the executable's folder (kind 1).
    FileSpec(std::wstring name, std::wstring extension);
    FileSpec(int kind, std::wstring name, std::wstring extension);
    FileSpec(int kind, std::wstring folder, std::wstring name, std::wstring extension);

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    // The base name without extension.
    const std::wstring& GetName() const { return m_name; }
    bool HasName() const { return !m_name.empty(); }
    void SetName(std::wstring name) { m_name = std::move(name); }

    // The extension with its leading dot, such as ".xml".
    const std::wstring& GetExtension() const { return m_extension; }
    bool HasExtension() const { return !m_extension.empty(); }
    void SetExtension(std::wstring extension) { m_extension = std::move(extension); }

    // The folder: relative to the partition's root ("." is the root itself) or absolute.
    const std::wstring& GetFolder() const { return m_folder; }
    bool HasFolder() const { return !m_folder.empty(); }
    void SetFolder(std::wstring folder) { m_folder = std::move(folder); }

    // Name followed by extension.
    std::wstring GetFileName() const { return m_name + m_extension; }

    bool operator==(const FileSpec& other) const = default;

private:
    int m_kind = DefaultKind;
    std::wstring m_name;
    std::wstring m_extension;
    std::wstring m_folder;
};
} // namespace Brantle
