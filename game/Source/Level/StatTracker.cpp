/*
 * Writes the tracker's sets either as an XML file or as a plain text report; both writers walk the
 * same sorted maps and skip the same sets.
 */
#include "Level/StatTracker.h"

#include "Foundation/XmlWriter.h"

#include "Base/Log.h"
#include "Platform/AtomicFile.h"

#include <system_error>

namespace Quillbeck
{
namespace
{
bool IsWritten(const std::string& name, const StatTracker::Set& set)
{
    // A set whose stats all lack values still passes, so it appears as an empty statSet element or
    // as a heading followed by empty lines.
    return !name.empty() && !set.GetStats().empty();
}
} // namespace

StatTracker* StatTracker::Instance()
{
    // Built on the first call; C++ runs this initialisation only once, even with concurrent
    // callers.
    static StatTracker instance;
    return &instance;
}

bool StatTracker::WriteXml(const std::string& path) const
{
    XmlWriter writer(path);
    writer.StartDocument();
    for (const auto& [name, set] : m_sets)
    {
        if (!IsWritten(name, set))
            continue;
        writer.StartElement("statSet");
        writer.WriteAttribute("name", name);
        for (const auto& [statName, stat] : set.GetStats())
        {
            if (stat.GetValues().empty())
                continue;
            writer.StartElement("stat");
            writer.WriteAttribute("name", statName);
            for (const std::string& value : stat.GetValues())
                writer.WriteElement("value", value);
            writer.EndElement();
        }
        writer.EndElement();
    }
    writer.EndDocument();
    return writer.Save("the statistics are not written");
}

bool StatTracker::WriteText(const std::string& path) const
{
    std::string text;
    for (const auto& [name, set] : m_sets)
    {
        if (!IsWritten(name, set))
            continue;
        text += "** " + name + " **\n";
        for (const auto& [statName, stat] : set.GetStats())
        {
            if (!stat.GetValues().empty())
            {
                text += statName + ": ";
                for (std::size_t i = 0; i < stat.GetValues().size(); ++i)
                    text += (i ? ", " : "") + stat.GetValues()[i];
            }
            text += "\n";
        }
        text += "\n";
    }
    std::error_code error;
    // The whole report is built in memory and handed over in one call; on failure, error holds the
    // reason logged below.
    if (Brantle::Platform::WriteFileAtomically(path, text.data(), text.size(), error))
        return true;
    BRANTLE_LOG("StatTracker: could not write \"%s\" (%s): the statistics are not written\n", path.c_str(),
                error.message().c_str());
    return false;
}
} // namespace Quillbeck
