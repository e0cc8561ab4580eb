/*
 * Each constant registers itself in a process-wide list when it is constructed. Loading later
 * opens one INI file and, for each registered name, reads the key of that name in the "Constants"
 * section and passes any non-empty value to that constant's own Parse. Loading only changes
 * values, so it must run after all static constants have been constructed.
 */
#include "Base/NamedConstants.h"

#include "Base/AttributeContainer.h"
#include "Base/IniFile.h"

#include <vector>

namespace Brantle
{
namespace
{
// The longest value a constant receives, as the profile reader's buffer allowed.
constexpr std::size_t MaxValueLength = 1023;

// A function-local static is built on first use, so it exists before any static constant's
// constructor calls it, whichever file's statics are initialised first.
std::vector<ConstantDescriptor*>& Constants()
{
    static std::vector<ConstantDescriptor*> constants;
    return constants;
}
} // namespace

ConstantDescriptor::ConstantDescriptor(const std::wstring& name) : m_name(name)
{
    Constants().push_back(this);
}

void IntConstantDescriptor::Parse(const wchar_t* text)
{
    m_value = AttributeContainer::ParseInt(text);
}

void LoadConstantsFromFile(const std::wstring& path)
{
    // With nothing registered, the file is not opened at all.
    if (Constants().empty())
        return;
    IniFile file;
    if (!file.Load(path))
        return;
    for (ConstantDescriptor* constant : Constants())
    {
        const std::wstring value = file.GetString(L"Constants", constant->GetName(), L"", MaxValueLength);
        // An empty result covers both a missing key and an empty value, so the constant keeps its
        // current value.
        if (!value.empty())
            constant->Parse(value.c_str());
    }
}

void LoadConstants(const wchar_t* name, const std::wstring& folder)
{
    if (Constants().empty() || !name)
        return;
    std::wstring path = folder;
    // A separator is added only when needed: folder "bin" and name "constants" give
    // "bin/constants.txt". An empty folder leaves the bare "constants.txt".
    if (!path.empty() && path.back() != L'/')
        path += L'/';
    LoadConstantsFromFile(path + name + L".txt");
}
} // namespace Brantle
