// The game text table: every text shown to the player, looked up by key
// ("gametext.ProfilesLabel", "scorestext.DefaultPlayer.0", ...). Loaded once at
// start-up from the XML file "text" found anywhere below the executable's
// folder:
//   <anyRoot>
//     <textElement id="gametext.Toys"><text>Toys</text></textElement>
//     ...
//   </anyRoot>
// A missing key never fails: the lookup gives a visible placeholder.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <map>
#include <string>

namespace Quillbeck
{
class GameTextManager
{
public:
    static GameTextManager* Instance();

    // Replaces the table with the file name + ".xml". Any error (missing or
    // malformed file, an entry without "id" or without exactly one "text", an
    // id given twice) is shown in a message box and leaves the table empty;
    // nothing is thrown.
    void Load(const std::wstring& name);

    // The text of key and *found = true; for a missing key the placeholder
    // "[string \"<key>\" not found]" and *found = false. found may be null.
    std::wstring GetText(const std::string& key, bool* found) const;
    std::wstring GetText(const std::string& key) const { return GetText(key, nullptr); }
    bool HasText(const std::string& key) const;

    std::size_t GetCount() const { return m_texts.size(); }

private:
    GameTextManager() = default;
    void Read(const std::wstring& name);

    std::map<std::string, std::wstring> m_texts;
};
} // namespace Quillbeck
