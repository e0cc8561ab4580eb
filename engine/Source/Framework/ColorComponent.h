// Stock IColor: opaque white at first; the alpha is the colour's alpha.
#pragma once

#include "Framework/IColor.h"

namespace Brantle
{
class ColorComponent : public IColor
{
public:
    float GetAlpha() const override { return m_color.a; }
    void SetAlpha(float alpha) override { m_color.a = alpha; }
    const ColorF& GetColor() const override { return m_color; }
    void SetColor(const ColorF& color) override { m_color = color; }
    virtual ~ColorComponent() = default;

private:
    ColorF m_color;
};
} // namespace Brantle
