// Stock IScale: (1, 1) at first.
#pragma once

#include "Framework/IScale.h"

namespace Brantle
{
class ScaleComponent : public IScale
{
public:
    const Vector2<float>& GetScale() const override { return m_scale; }
    void SetScale(const Vector2<float>& scale) override { m_scale = scale; }
    virtual ~ScaleComponent() = default;

private:
    // Starts at (1, 1), so a ScaleTask first run on a fresh object scales from (1, 1).
    Vector2<float> m_scale{1.0f, 1.0f};
};
} // namespace Brantle
