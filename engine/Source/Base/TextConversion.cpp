/*
 * Text is converted one code point at a time, and each wchar_t is taken as one code point. The
 * encoders turn any value that is not a Unicode scalar into U+FFFD. The UTF-8 decoder checks the
 * lead byte, the available length, the continuation bytes, overlong forms and the resulting value.
 * On any failure it emits U+FFFD and moves on by a single byte.
 */
#include "Base/TextConversion.h"

namespace Brantle
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

bool IsScalar(char32_t c)
{
    // Surrogates (0xD800 to 0xDFFF) and values above 0x10FFFF are not scalars.
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (!IsScalar(c))
        c = Replacement;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        // For example, U+00E9: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    // The input length is only a lower bound; multi-byte characters grow the string further.
    out.reserve(text.size());
    for (wchar_t c : text)
        AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring FromUtf8(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 110xxxxx gives 2, 1110xxxx gives 3 and
        // 11110xxx gives 4. A lone continuation byte or 0xF8 and above gives 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
        {
            // Only one byte is skipped, so each byte after a bad lead is examined on its own.
            out += static_cast<wchar_t>(Replacement);
            ++i;
            continue;
        }
        // 0x7F >> length keeps only the payload bits of the lead: 0x1F for 2 bytes, 0x0F for 3,
        // 0x07 for 4.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Each length has a smallest value it may encode, which rejects overlong forms. C0 80
        // decodes to 0, which is below 0x80, so it is replaced; then the 0x80 byte is replaced as
        // well, giving two U+FFFD.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < smallest[length] || !IsScalar(c))
        {
            out += static_cast<wchar_t>(Replacement);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += length;
    }
    return out;
}

std::u16string ToUtf16(std::wstring_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wide : text)
    {
        char32_t c = static_cast<char32_t>(wide);
        if (!IsScalar(c))
            c = Replacement;
        if (c < 0x10000)
            out += static_cast<char16_t>(c);
        else
        {
            // For example, U+1F600 minus 0x10000 is 0xF600, which gives the pair 0xD83D, 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::wstring FromUtf16(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        // A high surrogate pairs only with an immediately following low one. Any other surrogate
        // becomes U+FFFD, and the unit after an unpaired high surrogate is read on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = Replacement;
        out += static_cast<wchar_t>(c);
    }
    return out;
}
} // namespace Brantle
