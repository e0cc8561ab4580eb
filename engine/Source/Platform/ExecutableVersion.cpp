/*
 * Fills the version from strings compiled in through VersionResource.h and reports success when at
 * least one of the three is non-empty.
 */
#include "Platform/ExecutableVersion.h"

#include "VersionResource.h"

namespace Brantle::Platform
{
bool ReadExecutableVersion(ExecutableVersion& version)
{
    version.productName = QUILLBECK_VERSION_PRODUCT_NAME;
    version.companyName = QUILLBECK_VERSION_COMPANY_NAME;
    version.productVersion = QUILLBECK_VERSION_PRODUCT_VERSION;
    return !version.productName.empty() || !version.companyName.empty() || !version.productVersion.empty();
}
} // namespace Brantle::Platform
