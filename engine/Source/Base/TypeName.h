// The readable name of a run-time type ("Brantle::ObjectDatabase"), for log
// lines and error texts that name an object's class.
#pragma once

#include <string>
#include <typeinfo>

namespace Brantle
{
// The demangled name, or the compiler's own spelling when it cannot be demangled.
std::string DemangledTypeName(const std::type_info& type);
} // namespace Brantle
