/*
 * Keeps the list of game tips. Load fills it from a settings element and checks every textId
 * against GameTextManager, so the text table must be loaded first. GetRandomTip picks from the
 * tips whose inclusive level range holds the level and returns that tip's text from the table.
 */
#include "Foundation/GameTips.h"

#include "Foundation/FileExceptions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/XmlReader.h"

#include "Base/Random.h"

#include <libxml++/nodes/node.h>

#include <algorithm>

namespace Quillbeck
{
GameTips* GameTips::Instance()
{
    static GameTips instance;
    return &instance;
}

void GameTips::Load(XmlReader& reader, const xmlpp::Node* node)
{
    const std::vector<xmlpp::Node*> tips = reader.FindNodes(node, "GameTips/tip");
    // Returning before the clear keeps the tips already loaded when this element has none.
    if (tips.empty())
        return;
    m_tips.clear();
    for (const xmlpp::Node* tip : tips)
    {
        Tip entry;
        entry.textId = reader.GetRequiredAttributeString(tip, "textId");
        // Checked at load time so a bad id fails while the settings are read, instead of showing a
        // placeholder in play.
        if (!GameTextManager::Instance()->HasText(entry.textId))
            throw FileReadException(0, reader.GetFileName(), tip->get_line(),
                                    "Unrecognized textId: \"" + entry.textId + "\"");
        entry.firstLevel = reader.GetRequiredAttribute<int>(tip, "firstLevel");
        entry.lastLevel = reader.GetRequiredAttribute<int>(tip, "lastLevel");
        m_tips.push_back(std::move(entry));
    }
}

std::wstring GameTips::GetRandomTip(int level) const
{
    // Pointers into m_tips stay valid because the list is not changed during this call.
    std::vector<const Tip*> valid;
    for (const Tip& tip : m_tips)
        if (tip.firstLevel <= level && level <= tip.lastLevel)
            valid.push_back(&tip);
    if (valid.empty())
        return {};
    const int count = static_cast<int>(valid.size());
    // The clamp guards the float arithmetic of the quick random numbers.
    const int index = std::min(Brantle::RandomIntInRange(0, count), count - 1);
    return GameTextManager::Instance()->GetText(valid[static_cast<std::size_t>(index)]->textId);
}
} // namespace Quillbeck
