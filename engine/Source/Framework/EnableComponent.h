// Stock IEnable: enabled at first.
#pragma once

#include "Framework/IEnable.h"

namespace Brantle
{
class EnableComponent : public IEnable
{
public:
    bool IsEnabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    virtual ~EnableComponent() = default;

private:
    bool m_enabled = true;
};
} // namespace Brantle
