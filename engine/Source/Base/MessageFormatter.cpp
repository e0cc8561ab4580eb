/*
 * Fills numbered or named placeholders in a wide format string. The constructor splits the format
 * into text runs once; operator% appends arguments that positions 1, 2 and on refer to, Bind
 * appends one and points every run of that name at it, and Str rebuilds the result from the runs
 * on each call. A placeholder reads "%position:type width.precision%" or the same with a name,
 * where the type letter picks the integer base and width and precision apply to real numbers.
 */
#include "Base/MessageFormatter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Brantle
{
namespace
{
// Format numbers, widths and precisions saturate here: a placeholder beyond
// any argument count or a field wider than any screen means a broken format,
// not a request for gigabytes of padding.
constexpr int FieldLimit = 4096;

int AddDigit(int value, wchar_t character)
{
    // Characters that are not digits count by their code, as the format
    // parser never checks them; only the magnitude is bounded.
    const long long next = static_cast<long long>(value) * 10 + (static_cast<long long>(character) - L'0');
    // For "%12%" the digits give 1 and then 12; "%99999%" clamps to 4096, which stays as written
    // unless there are that many arguments.
    return static_cast<int>(std::clamp<long long>(next, -FieldLimit, FieldLimit));
}

void AppendInteger(std::wstring& out, bool negative, std::uint64_t magnitude, int flags)
{
    int base = 10;
    bool separators = false;
    const wchar_t* digits = L"0123456789abcdef";
    if (flags & MessageFormatter::Binary)
        base = 2;
    else if (flags & MessageFormatter::Octal)
        base = 8;
    else if (flags & MessageFormatter::Decimal)
        base = 10;
    else if (flags & MessageFormatter::HexLower)
        base = 16;
    else if (flags & MessageFormatter::HexUpper)
    {
        base = 16;
        digits = L"0123456789ABCDEF";
    }
    else
        separators = true;

    std::wstring text;
    int count = 0;
    do
    {
        // Digits come out least significant first and the text is reversed at the end: 1234567
        // builds "765,432,1" and appends "1,234,567"; the do-while gives "0" for zero, and the
        // sign, pushed last, ends up in front.
        if (separators && count > 0 && count % 3 == 0)
            text.push_back(L',');
        text.push_back(digits[magnitude % base]);
        magnitude /= base;
        ++count;
    } while (magnitude != 0);
    if (negative)
        text.push_back(L'-');
    out.append(text.rbegin(), text.rend());
}

template <typename T> void AppendSigned(std::wstring& out, T value, int flags)
{
    const bool negative = value < 0;
    // Unsigned negation keeps the most negative value intact.
    std::uint64_t magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    if (negative)
        magnitude = 0 - magnitude;
    AppendInteger(out, negative, magnitude, flags);
}

void AppendReal(std::wstring& out, double value, int width, int precision)
{
    // The digits are plain ASCII in the "C" locale the program keeps.
    char buffer[128];
    // Without a width or precision both are -1; C takes a negative width as left-justified width 1
    // and a negative precision as absent, so 2.5 prints as "2.500000", while width 8 and precision
    // 2 print 3.14159 as "    3.14".
    const int length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
    if (length < 0)
        return;
    if (static_cast<std::size_t>(length) < sizeof buffer)
    {
        out.append(buffer, buffer + length);
        return;
    }
    // Values such as 1e300 need more than 128 characters; the first call returned the full length,
    // so the second fits exactly.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*f", width, precision, value);
    out.append(text.begin(), text.begin() + length);
}
} // namespace

MessageFormatter::MessageFormatter(std::wstring format) : m_format(std::move(format))
{
    Parse();
}

MessageFormatter& MessageFormatter::operator%(Argument argument)
{
    m_arguments.push_back(std::move(argument));
    return *this;
}

void MessageFormatter::Bind(const std::wstring& name, Argument argument)
{
    m_arguments.push_back(std::move(argument));
    // Positions are 1-based, so the argument just appended sits at the new size; a second Bind of
    // the same name repoints the runs to the newer argument.
    const int position = static_cast<int>(m_arguments.size());
    for (TextRun& run : m_runs)
    {
        if (run.endName > run.beginName &&
            m_format.compare(run.beginName, run.endName - run.beginName, name) == 0)
            run.argumentPosition = position;
    }
}

void MessageFormatter::Parse()
{
    const int length = static_cast<int>(m_format.size());
    if (length == 0)
        return;

    TextRun current;
    current.begin = 0;
    for (int i = 1; i < length; ++i)
    {
        // The i == current.begin test keeps a percent sign right after a closed placeholder as the
        // opening of the next: in "%1%%2%", i = 2 closes "%1%" and i = 3 is skipped as the start
        // of "%2%".
        if (i == current.begin || m_format[i] != L'%')
            continue;
        if (m_format[current.begin] == L'%')
        {
            if (i == current.begin + 1)
            {
                // "%%": the first percent sign is literal text, the second is dropped.
                current.end = i;
                // In "a%%b" the runs are "a", "%" and "b", giving "a%b".
                m_runs.push_back(current);
                current = TextRun();
                current.begin = i + 1;
                continue;
            }
            ParsePlaceholder(current, i);
            current.end = i + 1;
            m_runs.push_back(current);
            current = TextRun();
            current.begin = i + 1;
        }
        else
        {
            current.end = i;
            m_runs.push_back(current);
            current = TextRun();
            current.begin = i;
        }
    }
    // What is left, an unclosed placeholder included, is literal text.
    if (current.begin < length)
    {
        current.end = length;
        m_runs.push_back(current);
    }
}

void MessageFormatter::ParsePlaceholder(TextRun& run, int close) const
{
    const int open = run.begin;
    int colon = open + 1;
    while (colon < close && m_format[colon] != L':')
        ++colon;

    bool allDigits = true;
    for (int i = open + 1; i < colon; ++i)
        allDigits = allDigits && m_format[i] >= L'0' && m_format[i] <= L'9';
    if (allDigits)
    {
        // An empty number ("%:d%") is position 0: the text stays as written.
        int position = 0;
        for (int i = open + 1; i < colon; ++i)
            position = AddDigit(position, m_format[i]);
        run.argumentPosition = position;
    }
    else
    {
        run.beginName = open + 1;
        run.endName = colon;
    }
    run.width = -1;
    run.precision = -1;
    if (colon >= close)
        return;

    // After the colon come an optional type letter, width digits up to a full stop, then precision
    // digits: "%1:x%" is position 1 in lower hexadecimal, "%2:8.3%" has width 8 and precision 3.
    int i = colon + 1;
    if (i < close)
    {
        switch (m_format[i])
        {
        case L'b':
            run.flags = Binary;
            ++i;
            break;
        case L'o':
            run.flags = Octal;
            ++i;
            break;
        case L'd':
            run.flags = Decimal;
            ++i;
            break;
        case L'x':
            run.flags = HexLower;
            ++i;
            break;
        case L'X':
            run.flags = HexUpper;
            ++i;
            break;
        default:
            break;
        }
    }
    for (; i < close && m_format[i] != L'.'; ++i)
        run.width = AddDigit(run.width < 0 ? 0 : run.width, m_format[i]);
    if (i < close && m_format[i] == L'.')
    {
        for (++i; i < close && m_format[i] != L'.'; ++i)
            run.precision = AddDigit(run.precision < 0 ? 0 : run.precision, m_format[i]);
    }
}

void MessageFormatter::Build()
{
    m_result.clear();
    m_result.reserve(m_format.size());
    for (const TextRun& run : m_runs)
    {
        // A position beyond the arguments, or a literal or unbound run, copies the format text as
        // written: "%3%" with two arguments stays "%3%".
        if (run.argumentPosition > 0 && static_cast<std::size_t>(run.argumentPosition) <= m_arguments.size())
            AppendArgument(run, m_arguments[run.argumentPosition - 1]);
        else
            m_result.append(m_format, run.begin, run.end - run.begin);
    }
}

const std::wstring& MessageFormatter::Str()
{
    // The reference stays valid until the next Str call rebuilds m_result.
    Build();
    return m_result;
}

void MessageFormatter::AppendArgument(const TextRun& run, const Argument& argument)
{
    std::visit(
        [&](const auto& value)
        {
            using T = std::decay_t<decltype(value)>;
            // Strings and single characters go in unchanged; width, precision and type letters
            // apply only to the numeric cases.
            if constexpr (std::is_same_v<T, std::wstring>)
                m_result += value;
            else if constexpr (std::is_same_v<T, wchar_t>)
                m_result.push_back(value);
            else if constexpr (std::is_floating_point_v<T>)
                AppendReal(m_result, value, run.width, run.precision);
            else if constexpr (std::is_signed_v<T>)
                AppendSigned(m_result, value, run.flags);
            else
                AppendInteger(m_result, false, value, run.flags);
        },
        argument);
}

void MessageFormatter::DumpRuns() const
{
    for (std::size_t i = 0; i < m_runs.size(); ++i)
    {
        const TextRun& run = m_runs[i];
        std::printf("TextRun %d: argumentPosition=%d begin=%d end=%d beginName=%d endName=%d\n",
                    static_cast<int>(i), run.argumentPosition, run.begin, run.end, run.beginName,
                    run.endName);
    }
}
} // namespace Brantle
