// Stock IAlpha for objects that fade without a colour: opaque at first.
#pragma once

#include "Framework/IAlpha.h"

namespace Brantle
{
class AlphaComponent : public IAlpha
{
public:
    float GetAlpha() const override { return m_alpha; }
    void SetAlpha(float alpha) override { m_alpha = alpha; }
    virtual ~AlphaComponent() = default;

private:
    float m_alpha = 1.0f;
};
} // namespace Brantle
