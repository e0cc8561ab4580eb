// Where the running executable lies (the module path of the process).
#pragma once

#include <string>

namespace Brantle::Platform
{
// The absolute folder of the executable, without a trailing separator; empty
// when it cannot be told.
std::wstring GetExecutableFolder();
} // namespace Brantle::Platform
