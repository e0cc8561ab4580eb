#include "Framework/CurrentModeScope.h"

namespace Brantle
{
namespace
{
// User-interface thread only, like the databases themselves.
ObjectDatabase* s_override = nullptr;
} // namespace

CurrentModeScope::CurrentModeScope(ObjectDatabase* mode)
{
    s_override = mode;
}

CurrentModeScope::~CurrentModeScope()
{
    s_override = nullptr;
}

ObjectDatabase* CurrentModeScope::GetOverride()
{
    return s_override;
}
} // namespace Brantle
