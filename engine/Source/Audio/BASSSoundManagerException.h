// The audio subsystem's error: sound data the audio engine refused (a damaged
// or unsupported file). Its text is "(" + code + ") " + message, the code
// being the audio engine's error number. Raised by the sound-data loaders
// while a resource group loads; playing never raises it.
#pragma once

#include "Base/EngineError.h"

#include <string>

namespace Brantle
{
class BASSSoundManagerException : public engine_error
{
public:
    BASSSoundManagerException(const char* file, int line, int code, const std::string& message);
    int GetCode() const { return m_code; }

private:
    int m_code;
};
} // namespace Brantle
