#include "Platform/DisplayConnection.h"

#include "Base/Log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace Brantle::Platform
{
namespace
{
// Xlib's handler type; the display pointer is not used.
using IOErrorHandler = int (*)(void*);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

std::atomic<LostDisplayHook> s_hook{nullptr};

void RunHookOnce()
{
    // The hook may meet the dead connection again, which calls us again.
    static std::atomic<bool> ran{false};
    if (ran.exchange(true))
        return;
    LostDisplayHook hook = s_hook.load();
    if (!hook)
        return;
    try
    {
        hook();
    }
    catch (...)
    {
        // Xlib called us: nothing may be thrown through it.
    }
}

int OnLostDisplay(void*)
{
    static const char message[] = "Display: the connection to the X server was lost; the game ends.\n";
    Log::Printf(Log::Get(__FILE__, __LINE__), "%s", message);
    Log::Flush();
    std::fputs(message, stderr);
    std::fflush(stderr);
    RunHookOnce();
    Log::Flush();
    // Nothing else may run after this: the profile's files are written whole
    // or not at all, so ending here loses no more than the unsaved moment.
    _exit(1);
}
} // namespace

void EndCleanlyOnLostDisplay()
{
    // SDL loads Xlib itself; only a library already in the process is used.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    if (auto set = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(&OnLostDisplay);
    // The handle only pins a library SDL holds anyway.
    dlclose(xlib);
}

void SetLostDisplayHook(LostDisplayHook hook)
{
    s_hook.store(hook);
}
} // namespace Brantle::Platform
