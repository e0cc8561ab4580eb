// The exceptions of the game's XML data layer (XmlReader, XmlWriter and the
// loaders built on them). Each names the file it is about; code is always 0.
//
// The three share one shape: runtime_error's own text is the class name and
// what() is the full message:
//   FileOpenException  "(0) Error opening file \"<file>\": <detail>"
//   FileReadException  "(0) Error reading file \"<file>\" (line <n>): <detail>"
//   FileWriteException "(0) Error writing to file \"<file>\": <detail>"
// Pieces drop out when empty: the file part of the open message (and the file
// name of the write message), the line part when the line is unknown (-1), the
// ": <detail>" part when there is no detail.
#pragma once

#include <stdexcept>
#include <string>

namespace Quillbeck
{
class FileOpenException : public std::runtime_error
{
public:
    FileOpenException(int code, const std::string& file, const std::string& detail);

    const char* what() const noexcept override { return m_message.c_str(); }
    int GetCode() const { return m_code; }
    const std::string& GetFile() const { return m_file; }
    const std::string& GetDetail() const { return m_detail; }

private:
    int m_code;
    std::string m_file;
    std::string m_detail;
    std::string m_message;
};

class FileReadException : public std::runtime_error
{
public:
    static constexpr int NoLine = -1;

    FileReadException(int code, const std::string& file, int line, const std::string& detail);
    FileReadException(int code, const std::string& file, const std::string& detail);

    const char* what() const noexcept override { return m_message.c_str(); }
    int GetCode() const { return m_code; }
    const std::string& GetFile() const { return m_file; }
    // The line of the node concerned, or NoLine.
    int GetLine() const { return m_line; }
    const std::string& GetDetail() const { return m_detail; }

private:
    int m_code;
    std::string m_file;
    int m_line;
    std::string m_detail;
    std::string m_message;
};

class FileWriteException : public std::runtime_error
{
public:
    // The detail comes before the file, as every thrower passes them.
    FileWriteException(int code, const std::string& detail, const std::string& file);

    const char* what() const noexcept override { return m_message.c_str(); }
    int GetCode() const { return m_code; }
    const std::string& GetFile() const { return m_file; }
    const std::string& GetDetail() const { return m_detail; }

private:
    int m_code;
    std::string m_file;
    std::string m_detail;
    std::string m_message;
};
} // namespace Quillbeck
