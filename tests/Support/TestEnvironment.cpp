// Every test program runs SDL with its dummy drivers unless the caller chose
// others: without them SDL would try a real display and ALSA. (ctest cannot
// pass two variables through gtest_discover_tests' properties.)
#include <cstdlib>

namespace
{
struct TestEnvironment
{
    TestEnvironment()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
} s_testEnvironment;
} // namespace
