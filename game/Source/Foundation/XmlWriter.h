// Builds one XML document of the game's data in memory (indented, UTF-8) and
// saves it to a path. Nothing reaches the disk before Save; a writer destroyed
// without Save writes nothing.
//
// Every call that libxml2 refuses throws FileWriteException (code 0, the path)
// whose detail names the call and libxml2's message, or std::runtime_error
// with that detail when the writer has no path.
//
// Text is UTF-8. UI thread (one writer per thread).
#pragma once

#include <cstddef>
#include <string>

struct _xmlBuffer;
struct _xmlTextWriter;

namespace Quillbeck
{
class XmlWriter
{
public:
    // A writer for path (UTF-8); path may be empty, which only changes the
    // exception a failure raises. Throws as above.
    explicit XmlWriter(const std::string& path);
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // The declaration: version "1.0", encoding "UTF-8", no standalone.
    void StartDocument();
    // Closes every open element.
    void EndDocument();
    void StartElement(const std::string& name);
    void EndElement();
    void WriteAttribute(const std::string& name, const std::string& value);
    void WriteAttribute(const std::string& name, const char* value)
    {
        WriteAttribute(name, std::string(value));
    }
    // bool, int and float in their XML text form (see XmlLexical.h).
    template <class T> void WriteAttribute(const std::string& name, T value);
    // An element holding only text.
    void WriteElement(const std::string& name, const std::string& text);
    void WriteComment(const std::string& text);
    void WriteString(const std::string& text);
    void WriteCDATA(const char* bytes, std::size_t length);

    // Saves the document to the path atomically (see Platform/AtomicFile.h),
    // line feeds written as CR LF; an existing file is replaced. Returns false
    // and logs when there is no path, or when the file cannot be written (then
    // the old file stays): the file, the system's reason and lost, what the
    // document holds ("the endless run is not saved"). Never throws for that.
    bool Save(const char* lost);

    // The document so far, as in memory (LF line ends).
    std::string GetContent();

private:
    [[noreturn]] void Fail(const std::string& message) const;
    // libxml2's last error message, then clears it.
    static std::string GetLastErrorText();
    void Check(int result, const std::string& message) const;

    _xmlTextWriter* m_writer = nullptr;
    _xmlBuffer* m_buffer = nullptr;
    std::string m_path;
};

template <> void XmlWriter::WriteAttribute<bool>(const std::string& name, bool value);
template <> void XmlWriter::WriteAttribute<int>(const std::string& name, int value);
template <> void XmlWriter::WriteAttribute<float>(const std::string& name, float value);
} // namespace Quillbeck
