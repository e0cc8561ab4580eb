// What the process does on the signals whose default action would end it
// without its shutdown (and an endless run unsaved).
#pragma once

namespace Brantle::Platform
{
// From now on SIGHUP (the terminal was closed) and SIGQUIT (Ctrl+\) end the
// program as SIGTERM does: each is sent on as SIGTERM, which SDL turns into a
// quit event while its video or sound runs and whose default action ends the
// program before and after. A signal already ignored or handled stays so
// (nohup). Safe to call again.
void TreatHangUpAndQuitAsTerminate();

// From now on SIGPIPE is ignored: a write to a pipe nobody reads any more
// (the log on stderr once the terminal is gone) fails instead of ending the
// program. Programs this one starts get the default back (UrlLauncher).
void IgnoreBrokenPipes();
} // namespace Brantle::Platform
