// Opening a web page in the user's browser: the desktop's opener (xdg-open) is
// started with the URL as its one argument, never through a shell, and only
// for absolute http and https URLs.
#pragma once

#include <string>

namespace Brantle::Platform
{
// True for an absolute "http://" or "https://" URL (scheme in any case) with a
// host, as UTF-8 without spaces (Unicode ones included) or control characters.
bool IsBrowsableUrl(const std::string& url);

// Starts the opener for url and returns at once, without waiting for it.
// Openers started earlier that have ended are collected first, so repeated
// opening leaves no finished processes behind. False (nothing started) when IsBrowsableUrl refuses url or the
// opener cannot be started; both are logged. The opener inherits no open files but the standard output and
// error; its input is /dev/null. Never throws.
bool OpenUrlInBrowser(const std::string& url);

// Collects the openers that have ended, without waiting; returns how many
// are still running. UI thread.
int CollectFinishedOpeners();
} // namespace Brantle::Platform
