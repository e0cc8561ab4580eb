/*
 * The ABI demangler allocates the name with malloc, so std::free releases it.
 */
#include "Base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Brantle
{
std::string DemangledTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails, the mangled name is returned unchanged.
    if (status != 0 || !name)
        return type.name();
    return name.get();
}
} // namespace Brantle
