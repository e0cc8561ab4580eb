// A table of entries named by generation-tagged handles:
//   bits 30-31 the table's kind, bits 16-29 the entry's index, bits 0-15 its generation.
// An entry's generation grows (skipping 0) whenever it is released or handed
// out again, so older handles to it are refused. Not thread-safe: the mixer
// guards its tables with its lock.
#pragma once

#include "Platform/Audio/AudioTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Brantle::Platform
{
template <class T> class HandlePool
{
public:
    static constexpr std::uint32_t kMaxEntries = 1u << 14;

    explicit HandlePool(std::uint32_t kind) : m_kind(kind) {}

    static std::uint32_t KindOf(AudioHandle handle) { return handle >> 30; }
    std::uint32_t Kind() const { return m_kind; }

    // A fresh entry (default value), or nothing when the table is full.
    std::optional<std::uint32_t> Allocate()
    {
        std::uint32_t index;
        if (!m_free.empty())
        {
            index = m_free.back();
            m_free.pop_back();
        }
        else if (m_entries.size() < kMaxEntries)
        {
            index = static_cast<std::uint32_t>(m_entries.size());
            m_entries.emplace_back();
        }
        else
            return std::nullopt;
        m_entries[index].used = true;
        return index;
    }

    void Release(std::uint32_t index)
    {
        Entry& entry = m_entries[index];
        entry.value = T{};
        entry.used = false;
        Advance(entry.generation);
        m_free.push_back(index);
    }

    // The entry stays in use under a new handle.
    void Reissue(std::uint32_t index) { Advance(m_entries[index].generation); }

    AudioHandle HandleOf(std::uint32_t index) const
    {
        return (m_kind << 30) | (index << 16) | m_entries[index].generation;
    }

    // The entry's index when the handle names a live entry of this table.
    std::optional<std::uint32_t> Find(AudioHandle handle) const
    {
        if (KindOf(handle) != m_kind)
            return std::nullopt;
        std::uint32_t index = (handle >> 16) & (kMaxEntries - 1);
        if (index >= m_entries.size() || !m_entries[index].used ||
            m_entries[index].generation != (handle & 0xFFFFu))
            return std::nullopt;
        return index;
    }

    T& operator[](std::uint32_t index) { return m_entries[index].value; }
    const T& operator[](std::uint32_t index) const { return m_entries[index].value; }
    std::size_t Capacity() const { return m_entries.size(); }

    template <class Visit> void ForEachUsed(Visit visit)
    {
        for (std::uint32_t index = 0; index < m_entries.size(); ++index)
            if (m_entries[index].used)
                visit(index, m_entries[index].value);
    }

private:
    struct Entry
    {
        T value{};
        std::uint16_t generation = 1;
        bool used = false;
    };

    static void Advance(std::uint16_t& generation)
    {
        if (++generation == 0)
            generation = 1;
    }

    std::uint32_t m_kind;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free;
};
} // namespace Brantle::Platform
