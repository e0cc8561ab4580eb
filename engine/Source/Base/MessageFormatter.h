// Builds display text from a wide format with numbered (%1%, %2% ...) or named
// (%name%) placeholders and typed arguments:
//
//   MessageFormatter(L"%1% of %2%") % 3 % 10    ->  "3 of 10"
//
// A placeholder may carry options after a colon: one flag letter for integers
// (b binary, o octal, d decimal without separators, x / X hexadecimal), then a
// width and a precision for floating-point values ("%1:8.2%"). Integers
// without a flag get thousands separators ("1,234,567"). "%%" is one percent
// sign. Nothing is ever reported: a placeholder without an argument, a name
// never bound or an unclosed placeholder stays in the text as written.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Brantle
{
class MessageFormatter
{
public:
    using Argument = std::variant<std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                                  std::uint64_t, float, double, wchar_t, std::wstring>;

    // One literal stretch of the format or one placeholder.
    struct TextRun
    {
        int argumentPosition = 0; // 0 for literal text, else the 1-based argument
        int begin = 0;            // the run's stretch of the format, end excluded
        int end = 0;
        int beginName = 0; // a named placeholder's name; both 0 otherwise
        int endName = 0;
        int flags = 0;
        int width = -1;
        int precision = -1;
    };

    enum Flags
    {
        Binary = 1,
        Octal = 2,
        Decimal = 4,
        HexLower = 8,
        HexUpper = 16,
    };

    explicit MessageFormatter(std::wstring format);

    // Appends the next numbered argument (%1% takes the first).
    MessageFormatter& operator%(Argument argument);
    MessageFormatter& operator%(const wchar_t* text)
    {
        return *this % Argument(std::wstring(text ? text : L""));
    }
    // Any other integer kind goes in as the alternative of its size and sign.
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, wchar_t> &&
             !std::is_same_v<T, char>) MessageFormatter&
    operator%(T value)
    {
        return *this % ToArgument(value);
    }

    // Appends the argument and points every placeholder named exactly
    // (case-sensitive) like this at it.
    void Bind(const std::wstring& name, Argument argument);

    void Build();
    // Build(), then the result.
    const std::wstring& Str();

    const std::vector<TextRun>& GetRuns() const { return m_runs; }
    // Prints every run to the standard output (debugging aid).
    void DumpRuns() const;

private:
    template <typename T> static Argument ToArgument(T value)
    {
        if constexpr (std::is_signed_v<T>)
        {
            if constexpr (sizeof(T) <= 2)
                return static_cast<std::int16_t>(value);
            else if constexpr (sizeof(T) <= 4)
                return static_cast<std::int32_t>(value);
            else
                return static_cast<std::int64_t>(value);
        }
        else
        {
            if constexpr (sizeof(T) <= 2)
                return static_cast<std::uint16_t>(value);
            else if constexpr (sizeof(T) <= 4)
                return static_cast<std::uint32_t>(value);
            else
                return static_cast<std::uint64_t>(value);
        }
    }

    void Parse();
    void ParsePlaceholder(TextRun& run, int close) const;
    void AppendArgument(const TextRun& run, const Argument& argument);

    std::wstring m_format;
    std::wstring m_result;
    std::vector<TextRun> m_runs;
    std::vector<Argument> m_arguments;
};
} // namespace Brantle
