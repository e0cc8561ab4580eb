// Stock IVisible: visible at first.
#pragma once

#include "Framework/IVisible.h"

namespace Brantle
{
class VisibleComponent : public IVisible
{
public:
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    virtual ~VisibleComponent() = default;

private:
    bool m_visible = true;
};
} // namespace Brantle
