/*
 * Prefixes the audio engine's code to the message, so code 2 with "x" reads "(2) x", and keeps the
 * code.
 */
#include "Audio/BASSSoundManagerException.h"

namespace Brantle
{
BASSSoundManagerException::BASSSoundManagerException(const char* file, int line, int code,
                                                     const std::string& message)
    : engine_error(file, line, "(" + std::to_string(code) + ") " + message), m_code(code)
{
}
} // namespace Brantle
