// The canvas everyone draws on: it forwards to the window's current screen
// canvas, which is replaced at every display rebuild. Objects keep the proxy's
// address, so their canvas pointer survives those rebuilds.
//
// Without a target the proxy answers the empty type id, bounds (0, 0, 0, 0)
// and no capability, so drawing on it draws nothing. DestroyCanvas leaves a
// proxy alone.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
class cCanvasProxy : public ICanvas
{
public:
    cCanvasProxy() = default;
    cCanvasProxy(const cCanvasProxy&) = delete;
    cCanvasProxy& operator=(const cCanvasProxy&) = delete;

    InternedName* GetTypeId(InternedName* out) override;
    const Rect<int>* GetBounds() override;
    bool QueryInterface(InternedName name, void** out) override;

    // Not owned; null leaves the proxy without a target.
    void SetTarget(ICanvas* target) { m_target = target; }
    ICanvas* GetTarget() const { return m_target; }

private:
    ICanvas* m_target = nullptr;
};
} // namespace Brantle::Graphics
