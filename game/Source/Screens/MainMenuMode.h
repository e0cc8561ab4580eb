// The main menu. For now a stand-in: a bare opaque screen, so that every way
// back to the main menu (a new one alone on the stack) can be played and checked.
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
