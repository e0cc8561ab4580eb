// Interned names: the engine's string keys. Equal names (ignoring ASCII case)
// share one pointer into the process-wide table, so names compare and hash as
// pointers. The text kept is the spelling interned first. Ordered containers
// keyed by InternedName order by address, not alphabetically.
//
// Names may be made from any thread; pointers stay valid until
// InternedNameTable::Destroy() at shutdown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Brantle
{
class InternedName
{
public:
    InternedName() = default; // the empty name
    InternedName(const char* text);
    InternedName(const std::string& text);
    // Wide text is converted to UTF-8 (at most 1,023 bytes) first.
    InternedName(const wchar_t* text);

    // The stored text; null for the empty name.
    const char* GetText() const { return m_text; }
    // The stored text, or "" for the empty name (for printing).
    const char* c_str() const { return m_text ? m_text : ""; }
    bool IsEmpty() const { return m_text == nullptr; }

    bool operator==(const InternedName& other) const { return m_text == other.m_text; }
    bool operator!=(const InternedName& other) const { return m_text != other.m_text; }
    bool operator<(const InternedName& other) const { return std::less<const char*>()(m_text, other.m_text); }

private:
    const char* m_text = nullptr;
};

InternedName InternedNameFromString(const char* text);
InternedName InternedNameFromWide(const std::wstring& text);
InternedName EmptyInternedName();
// printf-style into at most 4,095 characters, then interned ("Name%i").
InternedName FormatInternedName(const char* format, ...) __attribute__((format(printf, 1, 2)));
InternedName FormatInternedNameW(const wchar_t* format, ...);

class InternedNameTable
{
public:
    // Interns text, creating the table on first use; null text gives null.
    static const char* InternString(const char* text);
    // Frees the table; every existing name is invalid afterwards.
    static void Destroy();
    // The live table, or null (tests).
    static InternedNameTable* GetTable();

    static std::uint32_t Hash(const char* text);

    int GetSize() const { return m_size; }
    int GetCount() const { return m_count; }

    InternedNameTable();
    ~InternedNameTable();
    InternedNameTable(const InternedNameTable&) = delete;
    InternedNameTable& operator=(const InternedNameTable&) = delete;

    struct Entry
    {
        const char* key;
        const char* value;
    };

private:

    const char* Intern(const char* text);
    int FindIndex(const char* text) const;
    void Insert(const char* key, const char* value);
    void Rebuild(int newSize);
    void Allocate(int size);
    int Bucket(std::uint32_t hash) const;
    bool InArena(const char* text) const;

    int m_size = 0;
    int m_initialSize = 16;
    int m_count = 0;
    int m_tombstones = 0;
    int m_mask = 0;
    Entry** m_buckets = nullptr;
    Entry* m_entries = nullptr;
    static constexpr std::size_t ArenaSize = 65536;
    char* m_arena = nullptr;
    std::size_t m_arenaCursor = 0;
};
} // namespace Brantle

template <> struct std::hash<Brantle::InternedName>
{
    std::size_t operator()(const Brantle::InternedName& name) const noexcept
    {
        return std::hash<const char*>()(name.GetText());
    }
};
