#include "Level/ZorbStatTracker.h"

namespace Quillbeck
{
ZorbStatTracker* ZorbStatTracker::Instance()
{
    static ZorbStatTracker instance;
    return &instance;
}
} // namespace Quillbeck
