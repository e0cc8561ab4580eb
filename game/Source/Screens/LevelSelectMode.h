// The career's level map. For now a stand-in: an empty opaque screen, so that
// the career's flow can be played and checked; what it would show is read from
// the level manager (GetSelectAdvanceToNextLevel ...).
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class LevelSelectMode : public Brantle::ApplicationMode
{
public:
    LevelSelectMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};
} // namespace Quillbeck
