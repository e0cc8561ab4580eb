// Where a profile's XML record lives. A record key names the file "<key>.uad"
// in the profile folder; it is read through the file system (kind 3, the
// profile folder) and written through XmlWriter to the plain path.
//
// Record owners make their state savable with UserAccount::SaveRecordFile /
// LoadRecordFile by providing, in their own namespace:
//   void SaveStatus(const std::wstring& folder, const std::wstring& key, T& object);
//   void LoadStatus(const std::wstring& folder, const std::wstring& key, T& object);
// built on these two functions.
#pragma once

#include "Platform/FileSpec.h"

#include <string>

namespace Quillbeck
{
// The request that reads the record key of the profile folder.
Brantle::FileSpec GetXmlRecordSpec(const std::wstring& folder, const std::wstring& key);
// The record's path without its extension (UserAccount::RecordExtension):
// folder combined with key.
std::wstring GetXmlRecordBasePath(const std::wstring& folder, const std::wstring& key);
} // namespace Quillbeck
