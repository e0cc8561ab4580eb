// The options dialog. For now a stand-in: an empty screen that keeps what it was opened
// with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class OptionsMode : public Brantle::ApplicationMode
{
public:
    OptionsMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}
};
} // namespace Quillbeck
