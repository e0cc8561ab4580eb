// Opening files the engine writes for itself (the log, saved records).
#pragma once

#include <cstdio>
#include <string>

namespace Brantle::Platform
{
// Opens path for writing with truncation, mode 0600, without following a
// symbolic link; refuses anything that is not a regular file. Null on failure.
std::FILE* OpenPrivateFileForWrite(const std::string& path);
} // namespace Brantle::Platform
