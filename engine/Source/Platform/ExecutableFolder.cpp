/*
 * Reads the /proc/self/exe link and keeps everything before its last slash as the folder.
 */
#include "Platform/ExecutableFolder.h"

#include "Base/TextConversion.h"

#include <climits>
#include <unistd.h>

namespace Brantle::Platform
{
std::wstring GetExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink adds no terminator, so a result that fills the whole buffer may be cut short and is
    // refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return std::wstring();
    std::string text(path, static_cast<std::size_t>(length));
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos)
        return std::wstring();
    // A slash at index 0 keeps "/" for a root-level executable.
    text.resize(slash == 0 ? 1 : slash);
    return FromUtf8(text);
}
} // namespace Brantle::Platform
