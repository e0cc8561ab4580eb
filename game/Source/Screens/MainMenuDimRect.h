// Half-transparent black over the whole scene at depth 0.5: the main menu's
// store front lies beneath it, the panels above.
#pragma once

#include "Framework/DrawableObject.h"

namespace Quillbeck
{
class MainMenuDimRect : public Brantle::DrawableObject
{
public:
    static constexpr float Depth = 0.5f;
    static constexpr float Alpha = 0.5f;

    float GetDepth() const override { return Depth; }
    void Draw() override;
};
} // namespace Quillbeck
