/*
 * Builds an XML document into an in-memory libxml2 buffer through a text writer and saves it to a
 * path. Each write call first checks that its text is NUL-free UTF-8, then calls libxml2, and
 * Check turns a negative result into an exception through Fail, carrying libxml2's last error
 * message. Save flushes the writer, converts line feeds to CR LF and replaces the file atomically,
 * reporting failure by return value and log instead of by exception.
 */
#include "Foundation/XmlWriter.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlLexical.h"

#include "Base/Log.h"
#include "Platform/AtomicFile.h"

#include <libxml/xmlerror.h>
#include <libxml/xmlstring.h>
#include <libxml/xmlwriter.h>

#include <stdexcept>
#include <system_error>

namespace Quillbeck
{
namespace
{
const xmlChar* Chars(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// What libxml2 can take as text: UTF-8 without NUL bytes (a NUL would silently
// cut the text short).
bool IsXmlText(const std::string& text)
{
    // A std::string can hold NUL bytes that xmlCheckUTF8, reading only up to the first NUL, would
    // not see; xmlCheckUTF8 returns 0 for invalid UTF-8.
    return text.find('\0') == std::string::npos && xmlCheckUTF8(Chars(text)) != 0;
}
} // namespace

XmlWriter::XmlWriter(const std::string& path) : m_path(path)
{
    m_buffer = xmlBufferCreate();
    if (!m_buffer)
        Fail("Error at xmlBufferCreate: " + GetLastErrorText());
    // Output goes into m_buffer; the 0 turns compression off.
    m_writer = xmlNewTextWriterMemory(m_buffer, 0);
    if (!m_writer)
    {
        const std::string error = GetLastErrorText();
        xmlBufferFree(m_buffer);
        m_buffer = nullptr;
        Fail("Error at xmlNewTextWriterFilename: " + error);
    }
    // Indentation on, so nested elements go on their own lines.
    if (xmlTextWriterSetIndent(m_writer, 1) < 0)
    {
        const std::string error = GetLastErrorText();
        xmlFreeTextWriter(m_writer);
        xmlBufferFree(m_buffer);
        m_writer = nullptr;
        m_buffer = nullptr;
        Fail("Error at xmlTextWriterSetIndent: " + error);
    }
}

XmlWriter::~XmlWriter()
{
    // The writer is freed first because it writes into the buffer.
    if (m_writer)
        xmlFreeTextWriter(m_writer);
    if (m_buffer)
        xmlBufferFree(m_buffer);
}

void XmlWriter::Fail(const std::string& message) const
{
    if (!m_path.empty())
        throw FileWriteException(0, message, m_path);
    throw std::runtime_error(message);
}

std::string XmlWriter::GetLastErrorText()
{
    const xmlError* error = xmlGetLastError();
    std::string text = error && error->message ? error->message : "Unknown xmlWriter error";
    // Cleared so that a later failure does not report this message again.
    xmlResetLastError();
    return text;
}

void XmlWriter::Check(int result, const std::string& message) const
{
    if (result < 0)
        Fail(message + GetLastErrorText());
}

void XmlWriter::StartDocument()
{
    Check(xmlTextWriterStartDocument(m_writer, "1.0", "UTF-8", nullptr),
          "Error at xmlTextWriterStartDocument: ");
}

void XmlWriter::EndDocument()
{
    Check(xmlTextWriterEndDocument(m_writer), "Error at xmlTextWriterEndDocument: ");
}

void XmlWriter::StartElement(const std::string& name)
{
    if (!IsXmlText(name))
        Fail("Error creating xmlChar data: not UTF-8 text");
    Check(xmlTextWriterStartElement(m_writer, Chars(name)),
          "Error at xmlTextWriterStartElement (" + name + "): ");
}

void XmlWriter::EndElement()
{
    Check(xmlTextWriterEndElement(m_writer), "Error at xmlTextWriterEndElement: ");
}

void XmlWriter::WriteAttribute(const std::string& name, const std::string& value)
{
    if (!IsXmlText(name) || !IsXmlText(value))
        Fail("Error creating xmlChar data: not UTF-8 text");
    Check(xmlTextWriterWriteAttribute(m_writer, Chars(name), Chars(value)),
          "Error at xmlTextWriterWriteAttribute (" + name + ", " + value + "): ");
}

template <> void XmlWriter::WriteAttribute<bool>(const std::string& name, bool value)
{
    WriteAttribute(name, XmlLexical::Format(value));
}

template <> void XmlWriter::WriteAttribute<int>(const std::string& name, int value)
{
    WriteAttribute(name, XmlLexical::Format(value));
}

template <> void XmlWriter::WriteAttribute<float>(const std::string& name, float value)
{
    WriteAttribute(name, XmlLexical::Format(value));
}

void XmlWriter::WriteElement(const std::string& name, const std::string& text)
{
    if (!IsXmlText(name) || !IsXmlText(text))
        Fail("Error creating xmlChar data: not UTF-8 text");
    Check(xmlTextWriterWriteElement(m_writer, Chars(name), Chars(text)),
          "Error at xmlTextWriterWriteElement (" + name + ", " + text + "): ");
}

void XmlWriter::WriteComment(const std::string& text)
{
    if (!IsXmlText(text))
        Fail("Error creating xmlChar data: not UTF-8 text");
    Check(xmlTextWriterWriteComment(m_writer, Chars(text)),
          "Error at xmlTextWriterWriteComment (" + text + "): ");
}

void XmlWriter::WriteString(const std::string& text)
{
    if (!IsXmlText(text))
        Fail("Error at xmlCharStrdup: not UTF-8 text");
    Check(xmlTextWriterWriteString(m_writer, Chars(text)), "Error at xmlTextWriterWriteString: ");
}

void XmlWriter::WriteCDATA(const char* bytes, std::size_t length)
{
    // A null pointer writes an empty CDATA section; copying length bytes into a std::string lets
    // IsXmlText catch NUL bytes inside the range.
    const std::string text(bytes ? bytes : "", bytes ? length : 0);
    if (!IsXmlText(text))
        Fail("Error at xmlCharStrndup: not UTF-8 text");
    Check(xmlTextWriterWriteCDATA(m_writer, Chars(text)), "Error at xmlTextWriterWriteCDATA: ");
}

std::string XmlWriter::GetContent()
{
    // Without the flush, output the writer still holds would be missing from the buffer.
    xmlTextWriterFlush(m_writer);
    const xmlChar* content = xmlBufferContent(m_buffer);
    const int length = xmlBufferLength(m_buffer);
    if (!content || length <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(content), static_cast<std::size_t>(length));
}

bool XmlWriter::Save(const char* lost)
{
    const std::string content = GetContent();
    if (m_path.empty())
    {
        BRANTLE_LOG("XmlWriter: no file to save the document to\n");
        return false;
    }
    std::string bytes;
    // Room for one CR per 16 bytes up front; longer output just grows the string.
    bytes.reserve(content.size() + content.size() / 16);
    for (char c : content)
    {
        // Example: "<a/>\n<b/>" becomes "<a/>\r\n<b/>".
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    std::error_code error;
    if (Brantle::Platform::WriteFileAtomically(m_path, bytes.data(), bytes.size(), error))
        return true;
    // lost is logged as given, so the caller's text says what the failed save leaves unsaved.
    BRANTLE_LOG("XmlWriter: could not save \"%s\" (%s): %s\n", m_path.c_str(), error.message().c_str(), lost);
    return false;
}
} // namespace Quillbeck
