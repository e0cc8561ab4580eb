/*
 * Checks a URL and starts xdg-open on it with posix_spawnp, passing the URL as one argument with
 * no shell in between. OpenUrlInBrowser first runs IsBrowsableUrl, then reaps earlier openers
 * through CollectFinishedOpeners. It spawns the new opener in its own session and appends its
 * process id to a list it shares with the collector. The collector drops each entry whose process
 * has ended.
 */
#include "Platform/UrlLauncher.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace Brantle::Platform
{
namespace
{
constexpr const char* Opener = "xdg-open";

// The openers started and not yet collected.
std::vector<pid_t>& RunningOpeners()
{
    // Function-local static, so the list exists on first use; nothing locks it.
    static std::vector<pid_t> openers;
    return openers;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
    {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Control characters (C0, DEL, C1) and every kind of space.
bool IsForbidden(wchar_t c)
{
    if (c <= 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    switch (c)
    {
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        // U+2000 to U+200B are the typographic spaces and the zero-width space.
        return c >= 0x2000 && c <= 0x200B;
    }
}

// A log-safe copy of a refused URL: control characters become '?', and it is cut short.
std::string Printable(const std::string& url)
{
    std::string text;
    // At most 200 bytes are copied, which bounds the log line; bytes 0x80 and above pass through
    // unchanged.
    for (char c : url.substr(0, 200))
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return text;
}
} // namespace

bool IsBrowsableUrl(const std::string& url)
{
    std::size_t schemeLength = 0;
    if (StartsWithIgnoringCase(url, "http://"))
        schemeLength = 7;
    else if (StartsWithIgnoringCase(url, "https://"))
        schemeLength = 8;
    else
        return false;
    // A host must follow the scheme.
    if (url.size() == schemeLength || url[schemeLength] == '/' || url[schemeLength] == '?' ||
        url[schemeLength] == '#')
        return false;
    // The round trip finds bytes that are not UTF-8 (they come back as U+FFFD).
    const std::wstring text = FromUtf8(url);
    if (ToUtf8(text) != url)
        return false;
    for (wchar_t c : text)
        if (IsForbidden(c))
            return false;
    return true;
}

bool OpenUrlInBrowser(const std::string& url)
{
    if (!IsBrowsableUrl(url))
    {
        BRANTLE_LOG("UrlLauncher: not opening \"%s\": only absolute http and https URLs without spaces or "
                    "control characters are opened\n",
                    Printable(url).c_str());
        return false;
    }

    CollectFinishedOpeners();
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // Descriptor 0 is reopened on /dev/null, so the opener reads nothing from this process's
    // standard input; descriptors 1 and 2 stay inherited.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The log, saved records and sockets stay ours.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t noSignals;
    // With POSIX_SPAWN_SETSIGMASK this empty set starts the opener with no signals blocked,
    // whatever the calling thread blocks.
    sigemptyset(&noSignals);
    // Signals this process ignores would stay ignored in the opener.
    sigset_t defaultSignals;
    sigemptyset(&defaultSignals);
    for (int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaddset(&defaultSignals, signal);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    // POSIX_SPAWN_SETSID puts the opener in a new session, outside this process's group and
    // terminal, so signals aimed at them do not reach it.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    // posix_spawnp takes non-const char* arguments, so mutable copies are made, and they live
    // until after the call.
    std::string program = Opener;
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH for the opener and returns an error number instead of setting
    // errno, which is why strerror is given result.
    const int result = posix_spawnp(&child, Opener, &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        BRANTLE_LOG("UrlLauncher: could not start %s: %s\n", Opener, std::strerror(result));
        return false;
    }
    // A process id is recorded only after a successful start, so each entry is a real child for
    // waitpid to reap later.
    RunningOpeners().push_back(child);
    BRANTLE_LOG("UrlLauncher: opening \"%s\"\n", url.c_str());
    return true;
}

int CollectFinishedOpeners()
{
    std::vector<pid_t>& openers = RunningOpeners();
    std::erase_if(openers,
                  [](pid_t child)
                  {
                      int status = 0;
                      // With WNOHANG, waitpid returns 0 while the child still runs, which keeps it
                      // in the list.
                      const pid_t result = waitpid(child, &status, WNOHANG);
                      // Ended, or no longer our child (collected elsewhere).
                      return result == child || (result < 0 && errno == ECHILD);
                  });
    return static_cast<int>(openers.size());
}
} // namespace Brantle::Platform
