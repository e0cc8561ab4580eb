// Queues a change of the screen stack on the application's window (see
// Window::RequestModeChange for the operations). The window owns the screen
// from then on; without an application or window the screen is deleted and
// the request logged.
#pragma once

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
void QueueScreenChange(Brantle::ApplicationMode* screen, int operation);
} // namespace Quillbeck
