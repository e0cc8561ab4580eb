// The game's application. For now it only brings up the engine's plain window.
#pragma once

#include "Framework/Application.h"

namespace Quillbeck
{
class GameApplication : public Brantle::Application
{
public:
    Brantle::Window* CreateWindow() override;
};
} // namespace Quillbeck
