/*
 * Turns bytes read from an IStream into a queue of start-tag, end-tag and text events for a
 * pull-style walk. Expat's callbacks in XMLParserHandlers append each event to m_queue, and
 * m_current marks the event the caller is on. CreateParser parses until the first event exists.
 * Next parses further chunks only when the queue runs out past m_current. A parse or read failure
 * is stored in m_error and thrown only once the walk has used up the events queued before it.
 */
#include "Base/XMLParser.h"

#include "Base/IStream.h"
#include "Base/TextConversion.h"

#include <expat.h>

namespace Brantle
{
namespace
{
constexpr int ChunkSize = 512;

XML_Parser Handle(void* parser)
{
    return static_cast<XML_Parser>(parser);
}
} // namespace

// Expat hands UTF-8 to these; the engine keeps wide text.
struct XMLParserHandlers
{
    static void StartTag(void* userData, const XML_Char* name, const XML_Char** attributes)
    {
        // Expat's user data is this parser, set in CreateParser.
        auto* parser = static_cast<XMLParser*>(userData);
        parser->m_queue.emplace_back(XMLParser::Element::StartTag, FromUtf8(name));
        AttributeMap& map = parser->m_queue.back().GetAttributes();
        // Expat passes attributes as name/value pairs in one array, ended by a null name.
        for (const XML_Char** pair = attributes; pair[0]; pair += 2)
            map[FromUtf8(pair[0])] = FromUtf8(pair[1]);
    }

    static void EndTag(void* userData, const XML_Char* name)
    {
        auto* parser = static_cast<XMLParser*>(userData);
        parser->m_queue.emplace_back(XMLParser::Element::EndTag, FromUtf8(name));
    }

    static void Text(void* userData, const XML_Char* text, int length)
    {
        auto* parser = static_cast<XMLParser*>(userData);
        // Expat's text is not null-terminated, so the length bounds the conversion.
        parser->m_queue.emplace_back(XMLParser::Element::Text,
                                     FromUtf8(std::string_view(text, static_cast<std::size_t>(length))));
    }
};

// A std::list keeps m_current and every handed-out Element pointer valid while callbacks append
// events.
XMLParser::XMLParser() : m_current(m_queue.end()) {}

XMLParser::~XMLParser()
{
    FreeParser();
}

void XMLParser::EnableProgress()
{
    m_countFirst = true;
}

void XMLParser::FreeParser()
{
    if (m_parser)
        XML_ParserFree(Handle(m_parser));
    m_parser = nullptr;
}

bool XMLParser::CreateParser()
{
    FreeParser();
    m_queue.clear();
    m_current = m_queue.end();
    m_error.clear();
    // No encoding argument: the document's byte-order mark or declaration decides.
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return false;
    m_parser = parser;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &XMLParserHandlers::StartTag, &XMLParserHandlers::EndTag);
    XML_SetCharacterDataHandler(parser, &XMLParserHandlers::Text);

    // Stops at the first queued event, at the stream's end, or at a stored failure.
    while (m_queue.empty() && HasMoreInput())
        ParseChunk();
    m_current = m_queue.begin();
    // Nothing was queued: either the input is empty (AtEnd, true) or it failed first (throws).
    if (m_current == m_queue.end())
        ThrowPendingError();
    return true;
}

bool XMLParser::HasMoreInput() const
{
    return m_error.empty() && !m_stream->IsEOF();
}

void XMLParser::ThrowPendingError() const
{
    if (!m_error.empty())
        throw xml_error(__FILE__, __LINE__, m_error);
}

bool XMLParser::ParseChunk()
{
    const void* data = nullptr;
    char buffer[ChunkSize];
    int bytesRead = 0;
    // The optimized path asks for the stream's whole size in one read.
    if (m_stream->CanReadOptimized())
        m_stream->ReadOptimized(&data, static_cast<int>(m_stream->GetSize()), &bytesRead);
    else
    {
        m_stream->Read(buffer, ChunkSize, &bytesRead);
        data = buffer;
    }
    // The end is checked after the read, so the chunk that reaches it is parsed as final and expat
    // can report tags left open.
    const bool final = m_stream->IsEOF();
    // A stream that stops delivering before its end would otherwise be asked
    // for the same bytes for ever.
    if (bytesRead <= 0 && !final)
    {
        m_error = ToUtf8(m_name) + ": read error";
        return false;
    }
    // At the end a negative count becomes an empty final chunk.
    if (bytesRead < 0)
        bytesRead = 0;

    if (XML_Parse(Handle(m_parser), static_cast<const char*>(data), bytesRead, final) == XML_STATUS_ERROR)
    {
        const XML_LChar* text = XML_ErrorString(XML_GetErrorCode(Handle(m_parser)));
        // The line lets whoever fixes the file find the fault. The events
        // expat completed before it are handed out first.
        m_error = ToUtf8(m_name) + ": " + (text ? text : "unknown error") + " (line " +
                  std::to_string(XML_GetCurrentLineNumber(Handle(m_parser))) + ")";
        return false;
    }
    // True while more input may follow.
    return !final;
}

bool XMLParser::Open(IStream* stream, const std::wstring& name)
{
    if (!stream)
        return false;
    m_stream = stream;
    m_name = name;

    // Pre-pass: a document of 10 events ends with m_count 10, because the last Next moves onto the
    // end. The real walk then gives 0.5 after five advances and 1 at the end.
    if (m_countFirst && m_stream->CanSeek())
    {
        if (!CreateParser())
            return false;
        while (!AtEnd())
            Next();
        m_total = m_count;
        m_count = 0;
        FreeParser();
        m_queue.clear();
        m_current = m_queue.end();
        // Sought back so that CreateParser parses the document from the beginning again.
        m_stream->Seek(0, 0);
    }
    return CreateParser();
}

bool XMLParser::AtEnd() const
{
    return !m_stream || m_current == m_queue.end();
}

XMLParser::Element* XMLParser::Current() const
{
    // m_current must not be the end iterator here.
    return &*m_current;
}

void XMLParser::Next()
{
    if (AtEnd())
        return;
    auto next = std::next(m_current);
    while (next == m_queue.end() && HasMoreInput())
    {
        ParseChunk();
        next = std::next(m_current);
    }
    // No event follows: a stored failure throws with m_current still on the last good event;
    // otherwise the walk moves onto the end.
    if (next == m_queue.end())
        ThrowPendingError();
    m_current = next;
    ++m_count;
}

float XMLParser::GetProgress() const
{
    if (m_total <= 0)
        return 0.0f;
    return static_cast<float>(m_count) / static_cast<float>(m_total);
}
} // namespace Brantle
