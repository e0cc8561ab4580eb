#include "Level/ZorbStatTracker.h"

namespace Quillbeck
{
namespace
{
ZorbStatTracker* g_replacement = nullptr;
} // namespace

ZorbStatTracker* ZorbStatTracker::Instance()
{
    // A class-local subclass reaches the protected constructor.
    struct BuiltIn : ZorbStatTracker
    {
    };
    static BuiltIn instance;
    return g_replacement ? g_replacement : &instance;
}

void ZorbStatTracker::SetInstance(ZorbStatTracker* tracker)
{
    g_replacement = tracker;
}
} // namespace Quillbeck
