// The main menu. For now a stand-in: an empty opaque screen, so that the
// screens that return to the menu can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class MainMenuMode : public Brantle::ApplicationMode
{
public:
    MainMenuMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};
} // namespace Quillbeck
