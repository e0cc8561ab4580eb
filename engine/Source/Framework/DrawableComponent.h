// Stock IDrawable: depth 0, draws nothing. Objects that draw override both.
#pragma once

#include "Framework/IDrawable.h"

namespace Brantle
{
class DrawableComponent : public IDrawable
{
public:
    float GetDepth() const override { return 0.0f; }
    void Draw() override {}
};
} // namespace Brantle
