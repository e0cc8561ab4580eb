// One result in a high-score table: a name, a score, the time it was made
// (seconds since 1970, UTC) and extra attributes saved with it.
#pragma once

#include <map>
#include <string>

namespace Brantle
{
class HighScoreEntry
{
public:
    using Extras = std::map<std::wstring, std::wstring>;

    HighScoreEntry(int score, std::wstring name, int time)
        : m_name(std::move(name)), m_score(score), m_time(time)
    {
    }

    const std::wstring& GetName() const { return m_name; }
    int GetScore() const { return m_score; }
    int GetTime() const { return m_time; }
    // Ordered by key (code-unit order), as they are written.
    const Extras& GetExtras() const { return m_extras; }

    // Sets an extra attribute, written into the entry's line. The keys "name",
    // "score" and "time" and keys that are not plain ASCII XML names are kept in
    // memory but never written.
    void SetAttribute(const std::wstring& key, const std::wstring& value) { m_extras[key] = value; }

    // Worse-than: a lower score, or the same score made earlier.
    bool operator<(const HighScoreEntry& other) const
    {
        return m_score < other.m_score || (m_score == other.m_score && m_time < other.m_time);
    }
    // The same result: name, score and time equal (the extras do not count).
    bool IsSameResult(const HighScoreEntry& other) const
    {
        return m_score == other.m_score && m_time == other.m_time && m_name == other.m_name;
    }

private:
    std::wstring m_name;
    int m_score;
    int m_time;
    Extras m_extras;
};
} // namespace Brantle
