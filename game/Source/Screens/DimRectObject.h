// A black veil over the whole window, drawn with its alpha: the award show
// darkens the board behind the spotlight with it.
#pragma once

#include "Framework/AlphaComponent.h"
#include "Framework/DrawableObject.h"

namespace Quillbeck
{
class DimRectObject : public Brantle::DrawableObject, public Brantle::AlphaComponent
{
public:
    static constexpr float Depth = 90.0f;

    explicit DimRectObject(float alpha);

    float GetDepth() const override { return Depth; }
    void Draw() override;
};
} // namespace Quillbeck
