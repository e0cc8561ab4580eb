/*
 * Forwards each ICanvas query to the target when one is set, and otherwise gives empty answers.
 */
#include "Graphics/CanvasProxy.h"

namespace Brantle::Graphics
{
InternedName* cCanvasProxy::GetTypeId(InternedName* out)
{
    if (m_target)
        return m_target->GetTypeId(out);
    *out = InternedName();
    return out;
}

const Rect<int>* cCanvasProxy::GetBounds()
{
    if (m_target)
        return m_target->GetBounds();
    // The bounds are static, so the returned pointer stays valid after the call.
    static const Rect<int> empty(0, 0, 0, 0);
    return &empty;
}

bool cCanvasProxy::QueryInterface(InternedName name, void** out)
{
    return m_target && m_target->QueryInterface(name, out);
}
} // namespace Brantle::Graphics
