#include "Foundation/SpriteTypeRegistrationScope.h"

#include "Framework/ObjectDatabase.h"

#include <atomic>
#include <limits>

namespace Quillbeck
{
namespace
{
// Database ids count up from 1 and 0 means "no database", so the largest
// value is free to mean "no scope".
constexpr std::uint64_t NoScope = std::numeric_limits<std::uint64_t>::max();

std::atomic<std::uint64_t> s_target{NoScope};
} // namespace

SpriteTypeRegistrationScope::SpriteTypeRegistrationScope(const Brantle::ObjectDatabase* database)
    : m_previous(s_target.exchange(database ? database->GetId() : 0))
{
}

SpriteTypeRegistrationScope::~SpriteTypeRegistrationScope()
{
    s_target.store(m_previous);
}

std::optional<std::uint64_t> SpriteTypeRegistrationScope::GetTarget()
{
    const std::uint64_t target = s_target.load();
    if (target == NoScope)
        return std::nullopt;
    return target;
}
} // namespace Quillbeck
