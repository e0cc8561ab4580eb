// Saving small files so that a crash leaves either the old or the new content.
// Every saved record and table goes through WriteFileAtomically: the bytes go to
// "<path>.tmp" in the same folder, are flushed and synced, and the temporary file
// is then renamed over the old one.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

namespace Brantle::Platform
{
// Writes size bytes to path atomically (mode 0600; a symbolic link at the
// temporary name is refused). Returns false when any step fails, with error
// saying why (the system's error; EEXIST when something other than a regular
// file holds the temporary name); the file at path is then unchanged and the
// temporary file is removed. Never throws.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size, std::error_code& error);

// Test hook: makes the next writes stop at a point, as a crash there would.
// The write then reports failure (an input/output error) and, like a crash,
// leaves the temporary file.
enum class AtomicWriteFault
{
    None,
    HalfWritten,  // the temporary file holds only half of the bytes
    BeforeRename, // the temporary file is complete and synced, never renamed
};
void SetAtomicWriteFault(AtomicWriteFault fault);
} // namespace Brantle::Platform
