// What happens when the X server goes away under the running game (the
// session ends, the server is killed).
#pragma once

namespace Brantle::Platform
{
// Xlib's own answer to a broken connection is exit(), which would run the
// static destructors while the frame that met the error is still on the stack
// and tear down objects in use. Once SDL has opened an X display, this makes
// the end a plain one instead: a log line, then exit status 1 at once. Does
// nothing on other video drivers.
void EndCleanlyOnLostDisplay();
} // namespace Brantle::Platform
