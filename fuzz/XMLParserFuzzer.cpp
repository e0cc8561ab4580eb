// Walks any input with the XML pull parser, through both the chunked and the
// optimized read and with and without the counting pre-pass. Only xml_error
// may leave the parser.
#include "Base/XMLParser.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Brantle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the reading mode; the rest is the document.
    const std::uint8_t mode = data[0];
    Testing::MemoryStream::Options options;
    options.optimized = (mode & 1) != 0;
    options.seekable = (mode & 2) != 0;
    Testing::MemoryStream stream(std::string(reinterpret_cast<const char*>(data + 1), size - 1), options);
    XMLParser parser;
    if (mode & 4)
        parser.EnableProgress();
    try
    {
        if (!parser.Open(&stream, L"Fuzz"))
            return 0;
        std::size_t attributes = 0;
        std::size_t events = 0;
        for (; !parser.AtEnd(); parser.Next())
        {
            XMLParser::Element* element = parser.Current();
            attributes += element->GetAttributes().size();
            ++events;
            element->GetFloat(L"value", 0.0f);
            element->GetInt(L"value", 0);
            element->GetBool(L"value", false);
            const float progress = parser.GetProgress();
            if (!(progress >= 0.0f && progress <= 1.0f))
                __builtin_trap();
        }
        if ((mode & 6) == 6 && events > 0 && parser.GetProgress() != 1.0f)
            __builtin_trap(); // a counted walk of a document ends at exactly 1
        (void)attributes;
    }
    catch (const xml_error&)
    {
    }
    return 0;
}
