// The help movie shown before the career's first level. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class GameIntroHelpMode : public Brantle::ApplicationMode
{
public:
    GameIntroHelpMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}
};
} // namespace Quillbeck
