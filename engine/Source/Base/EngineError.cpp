/*
 * Builds the engine's exception messages: each derived constructor composes its full text first
 * and hands it to engine_error, which keeps it as the runtime_error message along with the throw
 * site. Device results are described by an optional namer installed for the whole process, with a
 * hexadecimal text as the fallback.
 */
#include "Base/EngineError.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace Brantle
{
namespace
{
// Atomic so the graphics layer can install the namer while other threads describe results; null
// means no namer is installed.
std::atomic<com_error::ResultNamer> s_resultNamer{nullptr};

std::string SystemErrorText(int code)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}

std::string Win32Message(int code, const std::string& message)
{
    // For code 2 and "Open failed" this gives "Open failed (Win32 Error 2)", then a new line and
    // the system text when there is any.
    std::string text = message + " (Win32 Error " + std::to_string(code) + ")";
    std::string system = SystemErrorText(code);
    if (!system.empty())
        text += "\n" + system;
    return text;
}

std::string ComMessage(std::uint32_t hresult, const std::string& message)
{
    char code[16];
    // Unpadded here, so 0x5 prints as "0x5", while the fallback in DescribeResult pads to eight
    // digits.
    std::snprintf(code, sizeof code, "%x", hresult);
    return message + " (HRESULT 0x" + code + ")\n" + com_error::DescribeResult(hresult);
}
} // namespace

engine_error::engine_error(const char* file, int line, const std::string& message)
    : std::runtime_error(message), m_file(file ? file : ""), m_line(line)
{
}

win32_error::win32_error(const char* file, int line, int code, const std::string& message)
    : engine_error(file, line, Win32Message(code, message)), m_code(code)
{
}

com_error::com_error(const char* file, int line, std::uint32_t hresult, const std::string& message)
    : engine_error(file, line, ComMessage(hresult, message)), m_hresult(hresult)
{
}

void com_error::SetResultNamer(ResultNamer namer)
{
    s_resultNamer.store(namer);
}

std::string com_error::DescribeResult(std::uint32_t hresult)
{
    if (ResultNamer namer = s_resultNamer.load())
    {
        std::string name = namer(hresult);
        // An empty name from the namer means it does not know the result, so the fallback text is
        // used.
        if (!name.empty())
            return name;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Unrecognized error: 0x%08x", hresult);
    return text;
}
} // namespace Brantle
