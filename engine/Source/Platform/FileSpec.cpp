/*
 * The constructors only move the given strings into place. The two-argument form leaves the kind
 * at DefaultKind, and none of them checks the name, folder or extension.
 */
#include "Platform/FileSpec.h"

#include <utility>

namespace Brantle
{
FileSpec::FileSpec(std::wstring name, std::wstring extension)
    : m_name(std::move(name)), m_extension(std::move(extension))
{
}

FileSpec::FileSpec(int kind, std::wstring name, std::wstring extension)
    : m_kind(kind), m_name(std::move(name)), m_extension(std::move(extension))
{
}

FileSpec::FileSpec(int kind, std::wstring folder, std::wstring name, std::wstring extension)
    : m_kind(kind), m_name(std::move(name)), m_extension(std::move(extension)), m_folder(std::move(folder))
{
}
} // namespace Brantle
