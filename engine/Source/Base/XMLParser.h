// A pull parser over an IStream: the document is walked as a flat sequence of
// events (start tag, end tag, text) in document order.
//
//   XMLParser parser;
//   if (parser.Open(stream, L"MainMenu"))
//       for (; !parser.AtEnd(); parser.Next())
//           use(parser.Current());
//
// Input is read in 512-byte chunks and parsed as the walk needs it. A damaged
// document (or a failing stream) still hands out every event completed before
// the damage; the error is raised by the call that would move past them. Every event
// stays queued (and every Current() pointer valid) until the parser is
// destroyed, except that the counting pre-pass of EnableProgress drops its own.
// The stream is borrowed: the parser neither opens nor closes it. One parser
// belongs to one thread at a time; parsers share nothing.
#pragma once

#include "Base/AttributeContainer.h"
#include "Base/XMLError.h"

#include <list>
#include <string>

namespace Brantle
{
class IStream;

class XMLParser
{
public:
    // One parse event. Start tags carry their attributes; the other kinds are empty.
    class Element : public AttributeContainer
    {
    public:
        enum Type
        {
            StartTag = 0,
            EndTag = 1,
            Text = 2
        };

        Element(int type_, std::wstring name_) : type(type_), name(std::move(name_)) {}

        int type;
        // The tag name for tags, the characters for text. One run of text may
        // arrive as several text events (chunk boundaries, line ends, entities).
        std::wstring name;
    };

    XMLParser();
    ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Count the whole document first at the next Open (seekable streams only),
    // so that GetProgress runs from 0 to 1.
    void EnableProgress();

    // False for a null stream or when no expat parser can be made; otherwise
    // true with Current() on the first event (AtEnd() for an empty stream).
    // Throws xml_error when the document (or the stream) fails before its
    // first event.
    bool Open(IStream* stream, const std::wstring& name);

    // True when nothing was opened or the document is exhausted.
    bool AtEnd() const;
    // The current event; only valid while AtEnd() is false.
    Element* Current() const;
    // Moves to the next event, reading more input as needed; nothing at the end.
    // Throws xml_error when the document (or the stream) fails before the next
    // event; the parser stays on the last good one.
    void Next();

    // From the current start tag: calls visit(Element&) for every start tag
    // nested inside it, at any depth, in document order, and leaves the parser
    // one event past the matching end tag (or at the end of the document).
    // Throws what Next and visit throw.
    template <typename Visit> void ForEachNestedStartTag(Visit visit)
    {
        Next();
        int depth = 1;
        while (!AtEnd() && depth > 0)
        {
            Element* element = Current();
            if (element->type == Element::StartTag)
            {
                ++depth;
                visit(*element);
            }
            else if (element->type == Element::EndTag)
                --depth;
            Next();
        }
    }

    // Advances made so far divided by the advances of the whole document;
    // 0 when no counting pre-pass ran.
    float GetProgress() const;

private:
    friend struct XMLParserHandlers;

    bool CreateParser();
    void FreeParser();
    // Parses the next chunk; a failure is kept in m_error, to be raised once
    // the events before it are used up.
    bool ParseChunk();
    bool HasMoreInput() const;
    void ThrowPendingError() const;

    void* m_parser = nullptr; // the expat handle, kept out of this header
    IStream* m_stream = nullptr;
    std::list<Element> m_queue;
    std::list<Element>::iterator m_current;
    std::wstring m_name;
    std::string m_error;
    bool m_countFirst = false;
    int m_total = 0;
    int m_count = 0;
};
} // namespace Brantle
