// The break between endless shifts, where goodies are bought. For now a stand-in: an empty screen that keeps
// what it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelBreakMode : public Brantle::ApplicationMode
{
public:
    EndlessLevelBreakMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};
} // namespace Quillbeck
