// Reads any input with the game's XML data reader and asks every element the
// questions the loaders ask. Only the reader's FileReadException may leave it.
#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillbeck;

namespace
{
// Only FileReadException is swallowed, so one failing query does not skip the rest for this node.
// Any other exception still leaves and fails the run.
template <class Action> void Ignoring(Action action)
{
    try
    {
        action();
    }
    catch (const FileReadException&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Brantle::Testing::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
    try
    {
        // A parse failure here is a FileReadException that the outer catch takes, ending this
        // input quietly.
        XmlReader reader(&stream, L"Fuzz");
        // descendant-or-self::node() yields the root and every node below it, text nodes included.
        for (xmlpp::Node* node : reader.FindNodes(reader.GetRootNode(), "descendant-or-self::node()"))
        {
            reader.GetNodeWideText(node);
            for (const char* name : {"id", "textId", "useCustomCursor", "firstLevel", "value"})
            {
                bool found = false;
                // GetAttributeString is not wrapped, so a FileReadException from it ends the whole
                // input through the outer catch.
                reader.GetAttributeString(node, name, true, &found);
                Ignoring([&] { reader.GetAttribute<bool>(node, name, true, &found); });
                // The 0 to 10 and minimum 0.0 bounds make out-of-range numbers reach the readers'
                // range checks.
                Ignoring([&] { reader.GetAttributeInRange<int>(node, name, 0, 10, true, &found); });
                Ignoring([&] { reader.GetAttributeMin<float>(node, name, 0.0f, true, &found); });
            }
            Ignoring([&] { reader.GetRequiredChild(node, "text"); });
            // The 1 to 3 count bounds exercise both the too-few and too-many branches.
            Ignoring([&] { reader.FindNodesInRange(node, "GameTips/tip", 1, 3); });
        }
    }
    catch (const FileReadException&)
    {
    }
    return 0;
}
