// The game's first screen, queued by the start-up. For now an empty screen:
// the window shows its cleared frame until the splash and the screens after it
// take its place.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class SplashMode : public Brantle::ApplicationMode
{
public:
    SplashMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}
};
} // namespace Quillbeck
