// The game tips: text keys with the range of levels for which each may be
// shown. Read from the game settings, under the settings element:
//   <GameTips>
//     <tip textId="gametext.Tip01" firstLevel="1" lastLevel="10"/>
//   </GameTips>
// Every textId must be a key of the text table, so the table is loaded first.
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <string>
#include <vector>

namespace xmlpp
{
class Node;
}

namespace Quillbeck
{
class XmlReader;

class GameTips
{
public:
    struct Tip
    {
        std::string textId;
        int firstLevel = 0;
        int lastLevel = 0;
    };

    static GameTips* Instance();

    // Reads the "GameTips/tip" elements under node. With none the list stays as
    // it was (a level's settings override the global tips only when they have
    // tips of their own); otherwise it is replaced. Throws the reader's
    // FileReadException: a missing attribute, a value that is not an int, or
    // a textId the text table lacks ("Unrecognized textId: \"<id>\""). The
    // tips read before the error stay in the list.
    void Load(XmlReader& reader, const xmlpp::Node* node);

    // The text of a tip with firstLevel <= level <= lastLevel, each such tip
    // with equal chance (the engine's quick random numbers); empty when none is.
    std::wstring GetRandomTip(int level) const;

    const std::vector<Tip>& GetTips() const { return m_tips; }
    void Clear() { m_tips.clear(); }

private:
    GameTips() = default;

    std::vector<Tip> m_tips;
};
} // namespace Quillbeck
