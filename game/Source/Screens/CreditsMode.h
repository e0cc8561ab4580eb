// The credits. For now a stand-in: an empty screen that keeps what it was opened
// with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class CreditsMode : public Brantle::ApplicationMode
{
public:
    CreditsMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}
};
} // namespace Quillbeck
