/*
 * Loads one XML file or stream into a libxml++ DOM and answers strict queries on it, reporting
 * problems as FileOpenException or FileReadException naming the file and, for a node, its line.
 * Constructors go through Open, which takes the file system from GetFileSystem, then Parse, which
 * copies the stream into memory and parses it with fixed libxml2 options under QuietXmlErrors.
 * FindNodes runs XPath, and the count checks and attribute getters build on it, with the typed
 * getters converting text through XmlLexical. Readers share only the file system pointer set by
 * SetFileSystem.
 */
#include "Foundation/XmlReader.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlLexical.h"

#include "Base/IStream.h"
#include "Base/TextConversion.h"
#include "Framework/Application.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"

#include <libxml++/exceptions/exception.h>
#include <libxml++/nodes/element.h>
#include <libxml++/nodes/textnode.h>
#include <libxml++/parsers/domparser.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <atomic>
#include <stdexcept>

namespace Quillbeck
{
namespace
{
// Null makes GetFileSystem fall back to the application's file system; atomic so that a store by
// SetFileSystem and a load by GetFileSystem on different threads do not race.
std::atomic<Brantle::IFileSystem*> s_fileSystem{nullptr};

// What the parser may do: stay off the network, never fetch or apply a DTD,
// never replace entities, keep line numbers past 65535 and drop blank text.
// libxml2 would print its messages to stderr; they reach the exception anyway.
constexpr int ParserOptionsOn =
    XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
// Cleared explicitly as well: without HUGE libxml2 keeps its built-in size and depth limits, and
// without RECOVER malformed XML fails the parse instead of yielding a repaired tree.
constexpr int ParserOptionsOff = XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR |
                                 XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE | XML_PARSE_HUGE | XML_PARSE_RECOVER;

// GetFileName keeps names shorter than this as they are and cuts longer ones to at most this minus
// one bytes.
constexpr std::size_t MaxFileNameBytes = 1024;

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// libxml++'s messages end in line breaks; the message they go into does not.
std::string LibraryError(const std::exception& error)
{
    std::string text = error.what();
    // Only trailing line breaks and spaces go; inner ones stay, so a multi-line message keeps its
    // shape.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return "libxml++ error (" + text + ")";
}

// Matches libxml2's variadic generic error callback type and drops the message.
void IgnoreGenericError(void*, const char*, ...) {}

// Keeps libxml2 from printing errors to stderr while a query runs or a
// document is parsed (on this thread); libxml++ turns them into exceptions.
// Encoding errors take the generic channel. A parse keeps the structured
// channel free: libxml++ collects the parser's messages through it.
class QuietXmlErrors
{
public:
    // Both channels' handlers and contexts are saved first so the destructor can put them back;
    // with structuredToo false the structured channel is left alone, and restoring it writes back
    // the same values.
    explicit QuietXmlErrors(bool structuredToo = true)
        : m_previous(xmlStructuredError), m_previousContext(xmlStructuredErrorContext),
          m_previousGeneric(xmlGenericError), m_previousGenericContext(xmlGenericErrorContext)
    {
        if (structuredToo)
            xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
        xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
    }
    // Runs on every exit, including when the guarded query or parse throws, because the guard is a
    // local object.
    ~QuietXmlErrors()
    {
        xmlSetStructuredErrorFunc(m_previousContext, m_previous);
        xmlSetGenericErrorFunc(m_previousGenericContext, m_previousGeneric);
    }
    QuietXmlErrors(const QuietXmlErrors&) = delete;
    QuietXmlErrors& operator=(const QuietXmlErrors&) = delete;

private:
    xmlStructuredErrorFunc m_previous;
    void* m_previousContext;
    xmlGenericErrorFunc m_previousGeneric;
    void* m_previousGenericContext;
};

// A null node has no line, so errors about it carry FileReadException::NoLine.
int LineOf(const xmlpp::Node* node)
{
    return node ? node->get_line() : FileReadException::NoLine;
}

// Chosen by overload on a dummy value of T, to name the target type in conversion errors.
const char* TypeName(bool)
{
    return "bool";
}
const char* TypeName(int)
{
    return "int";
}
const char* TypeName(float)
{
    return "float";
}
} // namespace

XmlReader::XmlReader(Brantle::IStream* stream, const std::wstring& name) : m_fileName(name)
{
    Parse(stream);
}

XmlReader::XmlReader(const Brantle::FileSpec& spec) : m_fileName(spec.GetName())
{
    Open(spec);
}

XmlReader::XmlReader(const std::wstring& name, const std::wstring& extension, int kind)
    : m_fileName(name + extension)
{
    Open(Brantle::FileSpec(kind, name, extension));
}

XmlReader::~XmlReader() = default;

void XmlReader::SetFileSystem(Brantle::IFileSystem* fileSystem)
{
    s_fileSystem = fileSystem;
}

// A set file system wins; otherwise the application is asked, and a std::runtime_error from it is
// taken to mean there is none, which yields null and makes Open throw.
Brantle::IFileSystem* XmlReader::GetFileSystem()
{
    if (Brantle::IFileSystem* fileSystem = s_fileSystem)
        return fileSystem;
    try
    {
        return Brantle::Application::GetFileSystem();
    }
    catch (const std::runtime_error&)
    {
        return nullptr; // no application
    }
}

// Checks in order: a name, a file system, an existing file; each failure throws FileOpenException
// with code 0.
void XmlReader::Open(Brantle::FileSpec spec)
{
    if (!spec.HasName())
        throw FileOpenException(0, "", "XmlReader requires a filename");
    Brantle::IFileSystem* fileSystem = GetFileSystem();
    if (!fileSystem)
        throw FileOpenException(0, GetFileName(), "no file system to open it from");
    Brantle::IFileSystem::ScopedStream stream =
        fileSystem->OpenScoped(spec, Brantle::FileAccessRead, Brantle::FileOpenExisting);
    if (!stream)
        throw FileOpenException(0, GetFileName(), "file doesn't exist");
    // Parse copies the whole stream into its own buffer before parsing, so the document does not
    // depend on the stream once this returns.
    Parse(stream.get());
}

void XmlReader::Parse(Brantle::IStream* stream)
{
    // A null stream counts as empty. The size check comes before the buffer is allocated, so a
    // file over MaxFileSize (16 MiB) is refused without reserving memory for it.
    const std::uint32_t size = stream ? stream->GetSize() : 0;
    if (size > MaxFileSize)
        throw FileReadException(0, GetFileName(),
                                "the file is larger than " + std::to_string(MaxFileSize) + " bytes");
    std::vector<unsigned char> buffer(size);
    int read = 0;
    // A failed read, or a byte count outside 0..size, counts as nothing read, so only bytes the
    // stream reported are parsed; that empty input goes to the parser like an empty file.
    if (stream && size > 0 && !stream->Read(buffer.data(), static_cast<int>(size), &read))
        read = 0;
    if (read < 0 || static_cast<std::uint32_t>(read) > size)
        read = 0;

    // The parser reaches m_parser only after it has produced a document with a root element, so a
    // constructed reader always has a root for GetRootNode.
    auto parser = std::make_unique<xmlpp::DomParser>();
    try
    {
        parser->set_parser_options(ParserOptionsOn, ParserOptionsOff);
        // Generic channel only, for the reason given on QuietXmlErrors; libxml++ raises the
        // parser's errors as xmlpp::exception, caught below.
        QuietXmlErrors quiet(false);
        parser->parse_memory_raw(buffer.data(), static_cast<xmlpp::Parser::size_type>(read));
    }
    catch (const xmlpp::exception& error)
    {
        throw FileReadException(0, GetFileName(), LibraryError(error));
    }
    // !*parser is true when no document was built.
    if (!*parser || !parser->get_document()->get_root_node())
        throw FileReadException(0, GetFileName(), "the document has no root element");
    m_parser = std::move(parser);
}

void XmlReader::Fail(const xmlpp::Node* node, const std::string& detail) const
{
    throw FileReadException(0, GetFileName(), LineOf(node), detail);
}

xmlpp::Node* XmlReader::GetRootNode() const
{
    return m_parser->get_document()->get_root_node();
}

// A null node is refused before libxml++ is called. An XPath that libxml++ rejects arrives as
// xmlpp::exception and is reported through Fail at node's line; Fail never returns, so no value is
// needed after the catch.
std::vector<xmlpp::Node*> XmlReader::FindNodes(const xmlpp::Node* node, const std::string& xpath) const
{
    if (!node)
        throw FileReadException(0, GetFileName(), "no node to search for " + Quoted(xpath));
    try
    {
        QuietXmlErrors quiet;
        return node->find(xpath);
    }
    catch (const xmlpp::exception& error)
    {
        Fail(node, LibraryError(error));
    }
}

// Example: xpath "tip" matching two children throws "expected one "tip" child node, but found more
// than one"; matching none throws the "couldn't find" message.
xmlpp::Node* XmlReader::GetRequiredChild(const xmlpp::Node* node, const std::string& xpath) const
{
    std::vector<xmlpp::Node*> nodes = FindNodes(node, xpath);
    if (nodes.empty())
        Fail(node, "couldn't find required child node " + Quoted(xpath));
    if (nodes.size() > 1)
        Fail(node, "expected one " + Quoted(xpath) + " child node, but found more than one");
    return nodes.front();
}

std::vector<xmlpp::Node*> XmlReader::FindNodesAtLeast(const xmlpp::Node* node, const std::string& xpath,
                                                      unsigned min) const
{
    std::vector<xmlpp::Node*> nodes = FindNodes(node, xpath);
    if (nodes.size() < min)
        Fail(node, "node must have at least " + std::to_string(min) + " " + Quoted(xpath) +
                       " children (it has " + std::to_string(nodes.size()) + ")");
    return nodes;
}

std::vector<xmlpp::Node*> XmlReader::FindNodesAtMost(const xmlpp::Node* node, const std::string& xpath,
                                                     unsigned max) const
{
    std::vector<xmlpp::Node*> nodes = FindNodes(node, xpath);
    if (nodes.size() > max)
        Fail(node, "node must have no more than " + std::to_string(max) + " " + Quoted(xpath) +
                       " children (it has " + std::to_string(nodes.size()) + ")");
    return nodes;
}

std::vector<xmlpp::Node*> XmlReader::FindNodesInRange(const xmlpp::Node* node, const std::string& xpath,
                                                      unsigned min, unsigned max) const
{
    std::vector<xmlpp::Node*> nodes = FindNodes(node, xpath);
    if (nodes.size() < min || nodes.size() > max)
    {
        // Example: min 2, max 2 with 3 found gives "node must have exactly 2 "x" children (it has
        // 3)"; min 1, max 4 gives the "at least 1 and no more than 4" form.
        std::string detail = min == max ? "node must have exactly " + std::to_string(min)
                                        : "node must have at least " + std::to_string(min) +
                                              " and no more than " + std::to_string(max);
        Fail(node, detail + " " + Quoted(xpath) + " children (it has " + std::to_string(nodes.size()) + ")");
    }
    return nodes;
}

std::string XmlReader::GetNodeText(const xmlpp::Node* node) const
{
    const auto* element = dynamic_cast<const xmlpp::Element*>(node);
    if (!element)
        return {};
    // Only the first text child counts, so <a>x<b/>y</a> gives "x".
    const xmlpp::TextNode* text = element->get_child_text();
    return text ? std::string(text->get_content().raw()) : std::string();
}

std::wstring XmlReader::GetNodeWideText(const xmlpp::Node* node) const
{
    return ToWideString(GetNodeText(node));
}

std::string XmlReader::GetAttributeString(const xmlpp::Node* node, const std::string& name, bool optional,
                                          bool* found) const
{
    // found is cleared first so that it is false on every path that returns no attribute,
    // including a thrown Fail.
    if (found)
        *found = false;
    const auto* element = dynamic_cast<const xmlpp::Element*>(node);
    const xmlpp::Attribute* attribute = element ? element->get_attribute(name) : nullptr;
    if (!attribute)
    {
        if (optional)
            return {};
        // Fail throws, so the return below runs only with an attribute; the detail tells a missing
        // attribute apart from a node that is not an element.
        Fail(node, "couldn't read required attribute " + Quoted(name) +
                       (element ? " (attribute does not exist)" : " (node is not an Element)"));
    }
    if (found)
        *found = true;
    return attribute->get_value().raw();
}

namespace
{
template <class T>
T ConvertAttribute(const XmlReader& reader, const xmlpp::Node* node, const std::string& name, bool optional,
                   bool* found)
{
    bool present = false;
    const std::string text = reader.GetAttributeString(node, name, optional, &present);
    if (found)
        *found = present;
    // Stays 0 or false when an optional attribute is absent; present text is parsed strictly, so
    // "1.5" or " 2" for int throws "couldn't convert attribute ... (int)".
    T value{};
    if (present && !XmlLexical::Parse(text, value))
        throw FileReadException(0, reader.GetFileName(), LineOf(node),
                                "couldn't convert attribute " + Quoted(name) + " to the correct type (" +
                                    TypeName(T{}) + ")");
    return value;
}
} // namespace

template <>
bool XmlReader::GetAttribute<bool>(const xmlpp::Node* node, const std::string& name, bool optional,
                                   bool* found) const
{
    return ConvertAttribute<bool>(*this, node, name, optional, found);
}

template <>
int XmlReader::GetAttribute<int>(const xmlpp::Node* node, const std::string& name, bool optional,
                                 bool* found) const
{
    return ConvertAttribute<int>(*this, node, name, optional, found);
}

template <>
float XmlReader::GetAttribute<float>(const xmlpp::Node* node, const std::string& name, bool optional,
                                     bool* found) const
{
    return ConvertAttribute<float>(*this, node, name, optional, found);
}

template <class T>
T XmlReader::GetAttributeMin(const xmlpp::Node* node, const std::string& name, T min, bool optional,
                             bool* found) const
{
    bool present = false;
    const T value = GetAttribute<T>(node, name, optional, &present);
    if (found)
        *found = present;
    // Only a present value is checked, so an absent optional attribute returns 0 even when min is
    // larger. Example: min 1 and text "0" throws "has a minimum value of 1"; Describe prints
    // floats with 6 significant digits.
    if (present && value < min)
        Fail(node, "attribute " + Quoted(name) + " has a minimum value of " + XmlLexical::Describe(min));
    return value;
}

template <class T>
T XmlReader::GetAttributeInRange(const xmlpp::Node* node, const std::string& name, T min, T max,
                                 bool optional, bool* found) const
{
    bool present = false;
    const T value = GetAttribute<T>(node, name, optional, &present);
    if (found)
        *found = present;
    // Both bounds are inclusive, and XmlLexical refuses nan and inf, so the comparisons see
    // ordinary numbers. With min == max the message names the one value; Fail never returns, so
    // the range message is used only for unequal bounds.
    if (present && (value < min || value > max))
    {
        if (min == max)
            Fail(node, "attribute " + Quoted(name) + " has a required value of " + XmlLexical::Describe(min));
        Fail(node, "attribute " + Quoted(name) + " must be in the range [" + XmlLexical::Describe(min) +
                       ", " + XmlLexical::Describe(max) + "]");
    }
    return value;
}

// The template bodies live in this file, so only these int and float forms exist for other files
// to link against.
template int XmlReader::GetAttributeMin<int>(const xmlpp::Node*, const std::string&, int, bool, bool*) const;
template float XmlReader::GetAttributeMin<float>(const xmlpp::Node*, const std::string&, float, bool,
                                                 bool*) const;
template int XmlReader::GetAttributeInRange<int>(const xmlpp::Node*, const std::string&, int, int, bool,
                                                 bool*) const;
template float XmlReader::GetAttributeInRange<float>(const xmlpp::Node*, const std::string&, float, float,
                                                     bool, bool*) const;

std::string XmlReader::GetFileName() const
{
    // Example: a 1,030-byte name is cut at 1,023 bytes; if byte 1,023 is a continuation byte
    // (10xxxxxx), the loop backs up to that character's lead byte and cuts before it, dropping the
    // whole character.
    std::string name = Brantle::ToUtf8(m_fileName);
    if (name.size() >= MaxFileNameBytes)
    {
        std::size_t length = MaxFileNameBytes - 1;
        // Never end inside a character.
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
            --length;
        name.resize(length);
    }
    return name;
}

// Decodes one sequence per pass: the lead byte gives the number of continuation bytes and the
// first payload bits, and each continuation adds 6 bits. Example: "é" is C3 A9; C3 gives extra 1
// and code 0x03, then (0x03 << 6) | 0x29 = 0xE9.
std::wstring XmlReader::ToWideString(const std::string& text)
{
    std::wstring result;
    result.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80)
            code = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1, code = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2, code = lead & 0x0F;
        else if (lead >= 0xF0 && lead <= 0xF7)
            extra = 3, code = lead & 0x07;
        else
            break; // a stray continuation byte or a lead byte no encoding uses
        // i < size here, so size - i - 1 counts the bytes after the lead without wrapping; fewer
        // than extra means the sequence is cut off.
        if (size - i - 1 < extra)
            break; // cut off
        bool wellFormed = true;
        for (std::size_t k = 1; k <= extra; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                wellFormed = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms end decoding: E0 80 80 decodes to 0, below 0x800.
        if (!wellFormed || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000))
            break; // malformed or overlong
        // Surrogates and values past U+10FFFF become U+FFFD instead of ending the text: ED A0 80
        // decodes to 0xD800 and F4 90 80 80 to 0x110000.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = 0xFFFD;
        result.push_back(static_cast<wchar_t>(code));
        i += extra + 1;
    }
    return result;
}
} // namespace Quillbeck
