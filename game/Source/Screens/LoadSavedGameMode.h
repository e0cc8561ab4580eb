// The question whether to go on with the saved endless run. For now a stand-in: an empty screen that keeps
// what it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class LoadSavedGameMode : public Brantle::ApplicationMode
{
public:
    LoadSavedGameMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}
};
} // namespace Quillbeck
