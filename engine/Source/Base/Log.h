// The engine's log: one text file, handed in by whoever starts the program;
// until then messages reach only the captures. No levels, no time stamps;
// callers end their lines with "\n" and start them with their subsystem.
//
// The program's log file may belong to another copy that runs in the same
// folder, so the Application holds the first messages (Hold) until it knows
// whether this copy owns the file (SetFile) or must write to the standard
// error stream (UseStandardError).
//
// Rules:
// - A message is formatted into at most 1,023 characters; a longer one is dropped.
// - One lock covers formatting and writing, so the loading thread may log too.
// - The file is flushed on Flush(), Close() and at exit, not per message.
// - Wide text goes in as UTF-8 (ToUtf8) with %s; never pass wide strings.
#pragma once

#include <cstdio>
#include <string>

namespace Brantle
{
class Log
{
public:
    // The log stream; the arguments name the caller and are not used.
    static Log& Get(const char* file = nullptr, int line = 0);

    static void Printf(Log& log, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void Flush();
    static void Close();

    // Writes to file from now on (the log owns it and closes the one before),
    // the held messages first; null writes to no file and drops them.
    static void SetFile(std::FILE* file);
    // Writes to the standard error stream from now on, the held messages first.
    static void UseStandardError();
    // Keeps the messages from now on (the first HeldLimit bytes of them) until
    // SetFile or UseStandardError says where they go.
    static void Hold();
    // Ends a hold that nothing ended (the program stops before it knows where
    // its log goes): the held messages go to the standard error stream.
    static void ReleaseHeld();
    static constexpr std::size_t HeldLimit = 64 * 1024;

    // While a capture lives, every message written is also appended to it (tests).
    class Capture
    {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::string Text() const;
        bool Contains(const std::string& text) const;
        // The text so far, which the capture then forgets (a long run reads
        // its log as it goes instead of keeping all of it).
        std::string Take();

    private:
        friend class Log;
        std::string m_text;
        Capture* m_previous;
    };

private:
    Log();
    ~Log();
    void Write(const char* text, std::size_t length);

    // Closes the file when it is the log's, else flushes it.
    void CloseFile();
    // Writes to file from now on, the held messages first; under the lock.
    void Replace(std::FILE* file, bool owned);

    std::FILE* m_file = nullptr;
    bool m_ownsFile = false;
    bool m_holding = false;
    std::string m_held;
    Capture* m_capture = nullptr;
};
} // namespace Brantle

#define BRANTLE_LOG(...) ::Brantle::Log::Printf(::Brantle::Log::Get(__FILE__, __LINE__), __VA_ARGS__)
