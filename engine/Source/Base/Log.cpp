/*
 * Implements the single process-wide log: every public entry point takes one lock and then works
 * on the instance from Get. Write sends each message to the hold buffer while holding, otherwise
 * to the file, and in both cases to every live capture. Replace ends a hold by writing the held
 * text into the new destination first.
 */
#include "Base/Log.h"

#include <cstdarg>
#include <mutex>

namespace Brantle
{
namespace
{
constexpr std::size_t MessageBufferSize = 1024;

std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

Log::Log() = default;

Log::~Log()
{
    CloseFile();
}

Log& Log::Get(const char*, int)
{
    static Log log;
    return log;
}

void Log::Write(const char* text, std::size_t length)
{
    if (m_holding)
    {
        // A message that would pass the limit is dropped whole; a shorter later one may still fit.
        if (m_held.size() + length <= HeldLimit)
            m_held.append(text, length);
    }
    else if (m_file)
        std::fwrite(text, 1, length, m_file);
    for (Capture* capture = m_capture; capture; capture = capture->m_previous)
        capture->m_text.append(text, length);
}

void Log::Printf(Log& log, const char* format, ...)
{
    std::lock_guard<std::mutex> lock(LogMutex());
    char buffer[MessageBufferSize];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the full text would need, so 1,024 or more means it was cut
    // short, and the message is dropped instead.
    if (length < 0 || static_cast<std::size_t>(length) >= MessageBufferSize)
        return;
    log.Write(buffer, static_cast<std::size_t>(length));
}

void Log::Flush()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Log& log = Get();
    if (log.m_file)
        std::fflush(log.m_file);
}

void Log::Close()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Get().CloseFile();
}

void Log::CloseFile()
{
    if (m_file && m_ownsFile)
        std::fclose(m_file);
    else if (m_file)
        std::fflush(m_file);
    m_file = nullptr;
    m_ownsFile = false;
}

void Log::Replace(std::FILE* file, bool owned)
{
    CloseFile();
    m_file = file;
    m_ownsFile = owned;
    if (m_holding && m_file)
        std::fwrite(m_held.data(), 1, m_held.size(), m_file);
    m_holding = false;
    m_held.clear();
}

void Log::SetFile(std::FILE* file)
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Get().Replace(file, true);
}

void Log::UseStandardError()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Get().Replace(stderr, false);
}

void Log::Hold()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Get().m_holding = true;
}

void Log::ReleaseHeld()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Log& log = Get();
    if (!log.m_holding)
        return;
    std::fwrite(log.m_held.data(), 1, log.m_held.size(), stderr);
    log.m_holding = false;
    log.m_held.clear();
}

Log::Capture::Capture()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Log& log = Get();
    m_previous = log.m_capture;
    log.m_capture = this;
}

Log::Capture::~Capture()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    Log& log = Get();
    // Captures nest; unlink this one wherever it stands.
    for (Capture** link = &log.m_capture; *link; link = &(*link)->m_previous)
    {
        if (*link == this)
        {
            *link = m_previous;
            break;
        }
    }
}

std::string Log::Capture::Text() const
{
    std::lock_guard<std::mutex> lock(LogMutex());
    return m_text;
}

std::string Log::Capture::Take()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    std::string text;
    text.swap(m_text);
    return text;
}

bool Log::Capture::Contains(const std::string& text) const
{
    // Copies the text through Text, which takes the lock; Contains takes none of its own, so the
    // lock is not taken twice.
    return Text().find(text) != std::string::npos;
}
} // namespace Brantle
