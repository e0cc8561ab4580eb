#include "Framework/CuePoint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace Brantle
{
namespace
{
// Never destroyed: cue points that never got a participant stay reachable
// until the program ends.
std::unordered_map<InternedName, CuePoint*>& CuePoints()
{
    static auto* map = new std::unordered_map<InternedName, CuePoint*>();
    return *map;
}
} // namespace

CuePoint::CuePoint(InternedName name) : m_name(name)
{
    CuePoints()[m_name] = this;
}

CuePoint::~CuePoint()
{
    // A later cue point of the same name may have taken the entry over.
    auto& map = CuePoints();
    auto it = map.find(m_name);
    if (it != map.end() && it->second == this)
        map.erase(it);
}

CuePoint* CuePoint::GetCuePoint(InternedName name)
{
    if (CuePoint* existing = FindCuePoint(name))
        return existing;
    return new CuePoint(name);
}

CuePoint* CuePoint::FindCuePoint(InternedName name)
{
    const auto& map = CuePoints();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

CuePoint* CuePoint::CreateAnonymousCuePoint()
{
    // Names only need to be unique within the process: a counter laid out as
    // a version-4 UUID does, and skips any name already taken.
    static std::uint64_t counter = 0;
    for (;;)
    {
        ++counter;
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012llx",
                      static_cast<unsigned long long>(counter & 0xFFFFFFFFFFFFull));
        const InternedName name(text);
        if (!FindCuePoint(name))
            return new CuePoint(name);
    }
}

void CuePoint::Register(CuePointTask* task)
{
    m_registered.push_back(task);
}

void CuePoint::Arrive(CuePointTask* task)
{
    if (std::find(m_arrived.begin(), m_arrived.end(), task) == m_arrived.end())
        m_arrived.push_back(task);
}

bool CuePoint::AllArrived() const
{
    return m_arrived.size() == m_registered.size();
}

void CuePoint::Unregister(CuePointTask* task)
{
    std::erase(m_registered, task);
    std::erase(m_arrived, task);
    if (m_registered.empty() && m_arrived.empty())
    {
        OnRelease();
        delete this;
    }
}
} // namespace Brantle
