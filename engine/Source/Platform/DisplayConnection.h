// What happens when the X server goes away under the running game (the
// session ends, the server is killed).
#pragma once

namespace Brantle::Platform
{
// Run when the display is lost, before the game ends: it may write files but
// must not reach the display, which is gone. Exceptions are swallowed.
using LostDisplayHook = void (*)();

// Xlib's own answer to a broken connection is exit(), which would run the
// static destructors while the frame that met the error is still on the stack
// and tear down objects in use. Once SDL has opened an X display, this makes
// the end a plain one instead: a log line, the hook (once), then exit status
// 1 at once. Does nothing on other video drivers.
void EndCleanlyOnLostDisplay();
// The hook of a lost display; null for none. The layers above fill it, as
// this one knows nothing of what they keep.
void SetLostDisplayHook(LostDisplayHook hook);
} // namespace Brantle::Platform
