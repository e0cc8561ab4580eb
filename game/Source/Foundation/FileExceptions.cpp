/*
 * Builds the XML layer's exception messages. Each constructor stores code, file, optional line and
 * detail, then assembles the what() text once from small helpers. The runtime_error base keeps
 * only the class name.
 */
#include "Foundation/FileExceptions.h"

namespace Quillbeck
{
namespace
{
std::string Prefix(int code)
{
    // Code 0 gives "(0) " with its trailing space.
    return "(" + std::to_string(code) + ") ";
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string DetailPart(const std::string& detail)
{
    // An empty detail adds nothing, so no dangling colon appears.
    return detail.empty() ? std::string() : ": " + detail;
}
} // namespace

FileOpenException::FileOpenException(int code, const std::string& file, const std::string& detail)
    : std::runtime_error("FileOpenException"), m_code(code), m_file(file), m_detail(detail)
{
    m_message = Prefix(code);
    // With an empty file and detail "x", the open message is "(0) : x".
    if (!file.empty())
        m_message += "Error opening file " + Quoted(file);
    m_message += DetailPart(detail);
}

FileReadException::FileReadException(int code, const std::string& file, int line, const std::string& detail)
    : std::runtime_error("FileReadException"), m_code(code), m_file(file), m_line(line), m_detail(detail)
{
    // The read message always quotes the file, even an empty one as "".
    m_message = Prefix(code) + "Error reading file " + Quoted(file);
    if (line != NoLine)
        m_message += " (line " + std::to_string(line) + ")";
    m_message += DetailPart(detail);
}

// This overload passes NoLine, so the message has no line part.
FileReadException::FileReadException(int code, const std::string& file, const std::string& detail)
    : FileReadException(code, file, NoLine, detail)
{
}

FileWriteException::FileWriteException(int code, const std::string& detail, const std::string& file)
    : std::runtime_error("FileWriteException"), m_code(code), m_file(file), m_detail(detail)
{
    m_message = Prefix(code) + "Error writing to file";
    // The file goes after "Error writing to file" with a space only when given; the detail
    // argument comes first in this constructor.
    if (!file.empty())
        m_message += " " + Quoted(file);
    m_message += DetailPart(detail);
}
} // namespace Quillbeck
