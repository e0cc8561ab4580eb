// A developer store of named statistics sets, written as XML or as a plain
// text report. Nothing in the game calls it. (It is unrelated to the switched-
// off statistics reporter of level play.)
//
// A set is a sorted map of stats; a stat is an ordered list of text values.
// The writers leave out sets with an empty name or without stats; the XML
// writer also leaves out stats without values.
//
// The XML file has no root element: each set is a top-level element,
//   <statSet name="..."><stat name="..."><value>...</value></stat></statSet>
// so with two sets or more it is not a well-formed document (nothing reads it).
//
// UI thread; created on first use, lives until exit.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quillbeck
{
class StatTracker
{
public:
    class Stat
    {
    public:
        void AddValue(std::string value) { m_values.push_back(std::move(value)); }
        const std::vector<std::string>& GetValues() const { return m_values; }

    private:
        std::vector<std::string> m_values;
    };

    class Set
    {
    public:
        // The stat of that name, created empty when missing.
        Stat& GetStat(const std::string& name) { return m_stats[name]; }
        const std::map<std::string, Stat>& GetStats() const { return m_stats; }

    private:
        std::map<std::string, Stat> m_stats;
    };

    static StatTracker* Instance();

    void Clear() { m_sets.clear(); }
    // The set of that name, created empty when missing.
    Set& GetSet(const std::string& name) { return m_sets[name]; }

    // Writes the sets as XML to path (replacing it). False (logged) when the
    // file cannot be written; throws the writer's FileWriteException when
    // libxml2 refuses a value.
    bool WriteXml(const std::string& path) const;
    // Writes the text report to path (replacing it): per set the line
    // "** <name> **", one line per stat ("<name>: <v1>, <v2>", or an empty line
    // for a stat without values), then an empty line. False (logged) when the
    // file cannot be written.
    bool WriteText(const std::string& path) const;

private:
    StatTracker() = default;

    std::map<std::string, Set> m_sets;
};
} // namespace Quillbeck
