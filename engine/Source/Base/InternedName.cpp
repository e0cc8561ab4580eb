/*
 * Keeps one process-wide open-addressing hash table that maps each name, compared without ASCII
 * case, to the first copy of its text. InternString takes the lock, creates the table on first use
 * and calls Intern, which looks the text up with FindIndex and otherwise copies it into a 64 KiB
 * arena, or a heap block once the arena is full, and inserts it. Buckets point into a dense
 * entries array; Insert doubles the table through Rebuild at three-quarters load or when a probe
 * runs too long.
 */
#include "Base/InternedName.h"

#include "Base/TextConversion.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <mutex>

namespace Brantle
{
namespace
{
// Marks a deleted bucket; nothing is ever removed, but the probe honours it.
InternedNameTable::Entry* const Tombstone = reinterpret_cast<InternedNameTable::Entry*>(1);

std::mutex& TableMutex()
{
    // A function-local static is constructed on its first call, so the lock exists whenever the
    // first name is interned.
    static std::mutex mutex;
    return mutex;
}

InternedNameTable* s_table = nullptr;

std::string WideToName(const wchar_t* text, std::size_t length)
{
    std::string narrow = ToUtf8(std::wstring_view(text, length));
    if (narrow.size() > 1023)
    {
        std::size_t cut = 1023;
        // Backs up over UTF-8 continuation bytes so the cut falls on the start of a character: if
        // a three-byte character starts at byte 1021, the cut moves to 1021 and 1,021 bytes are
        // kept.
        while (cut > 0 && (static_cast<unsigned char>(narrow[cut]) & 0xC0) == 0x80)
            --cut;
        narrow.resize(cut);
    }
    return narrow;
}

// Case-insensitive for ASCII letters only; bytes above 0x7F compare as they are.
int CompareIgnoringAsciiCase(const char* a, const char* b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (;; ++a, ++b)
    {
        int difference = lower(static_cast<unsigned char>(*a)) - lower(static_cast<unsigned char>(*b));
        if (difference != 0 || *a == '\0')
            return difference;
    }
}

std::uint32_t NextProbe(std::uint32_t h)
{
    // FindIndex and Insert both step with this function from the same Hash, so they visit the same
    // buckets in the same order.
    return ~(h >> 8) ^ (h * 1987u);
}

// The probe sequence is pseudo-random and could in theory circle without
// meeting an empty bucket; both walks stop here and Insert then grows the table.
int ProbeLimit(int size)
{
    return size * 64;
}
} // namespace

InternedName::InternedName(const char* text) : m_text(InternedNameTable::InternString(text))
{
}

InternedName::InternedName(const std::string& text) : m_text(InternedNameTable::InternString(text.c_str()))
{
}

InternedName::InternedName(const wchar_t* text)
{
    if (text)
        m_text = InternedNameTable::InternString(WideToName(text, std::wcslen(text)).c_str());
}

InternedName InternedNameFromString(const char* text)
{
    return InternedName(text);
}

InternedName InternedNameFromWide(const std::wstring& text)
{
    return InternedName(WideToName(text.data(), text.size()));
}

InternedName EmptyInternedName()
{
    return InternedName();
}

InternedName FormatInternedName(const char* format, ...)
{
    char buffer[4096];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return InternedName(buffer);
}

InternedName FormatInternedNameW(const wchar_t* format, ...)
{
    wchar_t buffer[4096];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vswprintf(buffer, 4096, format, arguments);
    va_end(arguments);
    // vswprintf reports text that does not fit with a negative result and leaves the buffer
    // unspecified, so the last slot is terminated.
    if (length < 0)
        buffer[4095] = L'\0';
    return InternedName(buffer);
}

InternedNameTable::InternedNameTable() : m_arena(new char[ArenaSize])
{
    Allocate(m_initialSize);
}

InternedNameTable::~InternedNameTable()
{
    for (int i = 0; i < m_count; ++i)
        if (!InArena(m_entries[i].key))
            delete[] m_entries[i].key;
    delete[] m_buckets;
    delete[] m_entries;
    delete[] m_arena;
}

const char* InternedNameTable::InternString(const char* text)
{
    if (!text)
        return nullptr;
    std::lock_guard<std::mutex> lock(TableMutex());
    if (!s_table)
        s_table = new InternedNameTable();
    return s_table->Intern(text);
}

void InternedNameTable::Destroy()
{
    std::lock_guard<std::mutex> lock(TableMutex());
    delete s_table;
    s_table = nullptr;
}

InternedNameTable* InternedNameTable::GetTable()
{
    return s_table;
}

std::uint32_t InternedNameTable::Hash(const char* text)
{
    if (!text || !*text)
        return 0;
    // Letters fold to upper case to agree with CompareIgnoringAsciiCase; bytes above 0x7F are
    // sign-extended through signed char. For "ab", h starts at 65, then 65 * 31 ^ 66 gives 1949.
    auto upper = [](char c) -> std::uint32_t {
        signed char s = static_cast<signed char>(c);
        if (s >= 'a' && s <= 'z')
            s = static_cast<signed char>(s - 'a' + 'A');
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(s));
    };
    std::uint32_t h = upper(text[0]);
    for (const char* p = text + 1; *p; ++p)
        h = (h * 31u) ^ upper(*p);
    return h;
}

void InternedNameTable::Allocate(int size)
{
    m_size = size;
    // The size is a power of two (16, then doubled), so the mask picks a bucket below the size.
    m_mask = size - 1;
    m_count = 0;
    m_tombstones = 0;
    m_buckets = new Entry*[size]();
    m_entries = new Entry[size]();
}

int InternedNameTable::Bucket(std::uint32_t hash) const
{
    int bucket = static_cast<int>(hash & static_cast<std::uint32_t>(m_mask));
    if (bucket >= m_size)
        bucket -= m_size;
    return bucket;
}

bool InternedNameTable::InArena(const char* text) const
{
    return text >= m_arena && text < m_arena + ArenaSize;
}

int InternedNameTable::FindIndex(const char* text) const
{
    std::uint32_t h = Hash(text);
    for (int probes = 0; probes < ProbeLimit(m_size); ++probes, h = NextProbe(h))
    {
        Entry* entry = m_buckets[Bucket(h)];
        // An empty bucket ends the walk: the text is absent.
        if (!entry)
            return -1;
        if (entry != Tombstone && CompareIgnoringAsciiCase(entry->key, text) == 0)
            return static_cast<int>(entry - m_entries);
    }
    return -1;
}

const char* InternedNameTable::Intern(const char* text)
{
    int index = FindIndex(text);
    if (index >= 0)
        return m_entries[index].value;

    const std::size_t length = std::strlen(text) + 1;
    char* copy;
    if (length <= ArenaSize - m_arenaCursor)
    {
        copy = m_arena + m_arenaCursor;
        m_arenaCursor += length;
    }
    else
        copy = new char[length]; // the cursor stays, so later short names still fill the arena
    std::memcpy(copy, text, length);
    Insert(copy, copy);
    return copy;
}

void InternedNameTable::Insert(const char* key, const char* value)
{
    int index = FindIndex(key);
    if (index >= 0)
    {
        m_entries[index].value = value;
        return;
    }
    // Grows once used and tombstone buckets would reach three quarters: with 16 buckets, 1536 /
    // 128 is 12, so the twelfth entry first doubles the table to 32.
    if (static_cast<long long>(m_count + m_tombstones + 1) * 128 >= static_cast<long long>(m_size) * 96)
        Rebuild(m_size * 2);

    std::uint32_t h = Hash(key);
    for (int probes = 0;; ++probes, h = NextProbe(h))
    {
        if (probes == ProbeLimit(m_size))
        {
            Rebuild(m_size * 2);
            // Retries in the doubled table; the recursion ends once a probe meets a free bucket.
            Insert(key, value);
            return;
        }
        Entry*& bucket = m_buckets[Bucket(h)];
        if (bucket == nullptr || bucket == Tombstone)
        {
            if (bucket == Tombstone)
                --m_tombstones;
            // Entries stay dense in insertion order, so m_count is both the count and the next
            // free slot.
            m_entries[m_count] = Entry{key, value};
            bucket = &m_entries[m_count];
            ++m_count;
            return;
        }
    }
}

void InternedNameTable::Rebuild(int newSize)
{
    Entry** oldBuckets = m_buckets;
    Entry* oldEntries = m_entries;
    const int oldCount = m_count;
    Allocate(newSize);
    // Buckets point into the old entries array, so every entry is reinserted to fill both new
    // arrays before the old ones are freed.
    for (int i = 0; i < oldCount; ++i)
        Insert(oldEntries[i].key, oldEntries[i].value);
    delete[] oldBuckets;
    delete[] oldEntries;
}
} // namespace Brantle
