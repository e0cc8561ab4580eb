// The game window's activation signal: handlers take one bool, true when the
// window became active, and run in connection order inside the window's
// activation handling (UI thread). Kept apart from GameWindow.h so that only
// code that connects pays for the signal's header.
#pragma once

#include <boost/signals2/signal.hpp>

namespace Quillbeck
{
class ActivationSignal : public boost::signals2::signal<void(bool)>
{
};
} // namespace Quillbeck
