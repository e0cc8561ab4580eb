// The handle of an object in its screen's object database: the slot's
// generation shifted left by 16 bits or'ed with the slot index. -1 is the
// invalid handle and the default. A handle stays valid exactly while its slot
// is live with the same generation, so a kept handle never reaches the object
// that later reuses the slot.
#pragma once

#include <cstdint>

namespace Brantle
{
class ObjectHandle
{
public:
    static constexpr std::int32_t InvalidValue = -1;

    constexpr ObjectHandle() = default;
    constexpr explicit ObjectHandle(std::int32_t value) : m_value(value) {}

    // Generation and index are taken modulo 65536.
    static constexpr ObjectHandle Make(int generation, int index)
    {
        return ObjectHandle(static_cast<std::int32_t>((static_cast<std::uint32_t>(generation) << 16) |
                                                      (static_cast<std::uint32_t>(index) & 0xFFFFu)));
    }

    constexpr std::int32_t GetValue() const { return m_value; }
    constexpr int GetIndex() const { return m_value & 0xFFFF; }
    // 0 to 65535; -1 for the invalid handle.
    constexpr int GetGeneration() const
    {
        return m_value == InvalidValue ? -1 : static_cast<int>(static_cast<std::uint32_t>(m_value) >> 16);
    }
    constexpr bool IsInvalid() const { return m_value == InvalidValue; }

    constexpr bool operator==(const ObjectHandle& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const ObjectHandle& other) const { return m_value != other.m_value; }
    constexpr bool operator<(const ObjectHandle& other) const { return m_value < other.m_value; }

private:
    std::int32_t m_value = InvalidValue;
};
} // namespace Brantle
