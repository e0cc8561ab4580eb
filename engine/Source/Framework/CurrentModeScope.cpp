#include "Framework/CurrentModeScope.h"

namespace Brantle
{
namespace
{
// User-interface thread only, like the databases themselves.
ObjectDatabase* s_override = nullptr;
} // namespace

CurrentModeScope::CurrentModeScope(ObjectDatabase* mode) : m_previous(s_override)
{
    s_override = mode;
}

CurrentModeScope::~CurrentModeScope()
{
    s_override = m_previous;
}

ObjectDatabase* CurrentModeScope::GetOverride()
{
    return s_override;
}
} // namespace Brantle
