// How the process heap hands memory back to the system. Screens come and go
// with large pictures, sounds and movie frames. Left to itself, glibc raises
// its threshold for giving a block its own mapping to the largest block freed
// so far; from then on such blocks come from the heap, and the holes they
// leave between smaller, longer-lived blocks keep resident memory up long
// after the screen that used them has gone.
#pragma once

namespace Brantle::Platform
{
// Fixes that threshold, so large blocks always come from and go back to the
// system; and lets a few megabytes freed at the heap's top stay until
// ReleaseFreeHeapPages, as each frame allocates them again.
void KeepLargeBlocksMapped();
// Returns the heap's free pages to the system; for moments when much has just been freed.
void ReleaseFreeHeapPages();
// Whether the two above do anything: true with glibc.
bool CanReleaseFreeHeapPages();
} // namespace Brantle::Platform
