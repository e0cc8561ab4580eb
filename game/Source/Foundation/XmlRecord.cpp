/*
 * Builds a profile record's read request (kind 3) and its extensionless write path, which joins
 * folder and key with one slash, so "saves" and "k" give "saves/k".
 */
#include "Foundation/XmlRecord.h"

#include "Resources/UserAccount.h"

namespace Quillbeck
{
Brantle::FileSpec GetXmlRecordSpec(const std::wstring& folder, const std::wstring& key)
{
    return Brantle::FileSpec(3, folder, key, Brantle::UserAccount::RecordExtension);
}

std::wstring GetXmlRecordBasePath(const std::wstring& folder, const std::wstring& key)
{
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'/')
        path += L'/';
    return path + key;
}
} // namespace Quillbeck
