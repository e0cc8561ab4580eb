// The endless run's department select. For now a stand-in: an empty screen that keeps what it was opened
// with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelSelectMode : public Brantle::ApplicationMode
{
public:
    EndlessLevelSelectMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};
} // namespace Quillbeck
