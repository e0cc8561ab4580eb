// The engine's exceptions. Every throw site passes its own file and line:
//   throw engine_error(__FILE__, __LINE__, "message");
// engine_error is the recoverable error of the engine; callers that can recover
// (the window's display fallback, the loading screen) catch it, everything else
// reaches the entry point, which logs it and shows a message box.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Brantle
{
class engine_error : public std::runtime_error
{
public:
    engine_error(const char* file, int line, const std::string& message);
    const char* GetFile() const { return m_file.c_str(); }
    int GetLine() const { return m_line; }

private:
    std::string m_file;
    int m_line;
};

// A failed system call: the message gains " (Win32 Error <code>)" and the
// system's text for the code (errno on this platform).
class win32_error : public engine_error
{
public:
    win32_error(const char* file, int line, int code, const std::string& message);
    int GetCode() const { return m_code; }

private:
    int m_code;
};

// A failed device call: the message gains " (HRESULT 0x<code>)" and an explanation.
class com_error : public engine_error
{
public:
    com_error(const char* file, int line, std::uint32_t hresult, const std::string& message);
    std::uint32_t GetHResult() const { return m_hresult; }

    // The symbolic name of a device result, or "Unrecognized error: 0x%08x".
    // The graphics layer installs its own table of names.
    using ResultNamer = std::string (*)(std::uint32_t hresult);
    static void SetResultNamer(ResultNamer namer);
    static std::string DescribeResult(std::uint32_t hresult);

private:
    std::uint32_t m_hresult;
};
} // namespace Brantle
