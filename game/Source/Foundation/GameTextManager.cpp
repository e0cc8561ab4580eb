/*
 * Keeps the game's texts as a map from key to wide text. Load empties it and has Read fill it from
 * the XML file. Read throws on any fault, and Load catches that, shows it in a message box and
 * empties the map again. GetText and HasText only look up the map; a missing key yields a
 * placeholder instead of failing.
 */
#include "Foundation/GameTextManager.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/XmlReader.h"

#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/MessageBox.h"

#include <exception>

namespace Quillbeck
{
namespace
{
// A message box shows at most this many characters of the error.
constexpr std::size_t MaxMessageLength = 1023;
} // namespace

GameTextManager* GameTextManager::Instance()
{
    static GameTextManager instance;
    return &instance;
}

void GameTextManager::Load(const std::wstring& name)
{
    // Cleared first so a reload never mixes entries of the old table with the new one.
    m_texts.clear();
    try
    {
        Read(name);
    }
    catch (const std::exception& error)
    {
        // Converted to wide so the cut below counts characters, not UTF-8 bytes, and never splits
        // a multi-byte character.
        std::wstring text = Brantle::FromUtf8(error.what());
        if (text.size() > MaxMessageLength)
            text.resize(MaxMessageLength);
        Brantle::Platform::ShowMessageBox("GameTextManager: there was an error loading \"" +
                                              Brantle::ToUtf8(name) + "\"",
                                          Brantle::ToUtf8(text), Brantle::Platform::MessageBoxIcon::Error);
        // A failed load leaves no partial table.
        m_texts.clear();
    }
}

void GameTextManager::Read(const std::wstring& name)
{
    XmlReader reader(Brantle::FileSpec(1, name, L".xml"));
    for (const xmlpp::Node* node : reader.FindNodes(reader.GetRootNode(), "textElement"))
    {
        std::string key = reader.GetRequiredAttributeString(node, "id");
        // Checked before inserting, since emplace on an existing key would quietly keep the first
        // text.
        if (m_texts.count(key))
            throw FileReadException(0, reader.GetFileName(),
                                    "id \"" + key + "\" appears more than once in the file");
        const xmlpp::Node* text = reader.GetRequiredChild(node, "text");
        // The key is moved only after its last use in the duplicate message.
        m_texts.emplace(std::move(key), reader.GetNodeWideText(text));
    }
}

std::wstring GameTextManager::GetText(const std::string& key, bool* found) const
{
    auto entry = m_texts.find(key);
    if (found)
        *found = entry != m_texts.end();
    if (entry != m_texts.end())
        return entry->second;
    // The key is shown in the placeholder so a missing text is visible on screen with its name.
    return L"[string \"" + Brantle::FromUtf8(key) + L"\" not found]";
}

bool GameTextManager::HasText(const std::string& key) const
{
    return m_texts.count(key) != 0;
}
} // namespace Quillbeck
