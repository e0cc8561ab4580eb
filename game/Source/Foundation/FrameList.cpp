/*
 * Turns frame-list text into frame numbers in two passes. TokenizeFrameList cuts the whole text
 * into integer, comma and dash tokens ending in an End token, recording each token's line and
 * column. FrameListParser then consumes that queue from the front by recursive descent. Each item,
 * a single number or a range, is expanded by AppendFrameRange into the result, and Where and
 * ThrowIllegal build error texts from the whole text and the offending token.
 */
#include "Foundation/FrameList.h"

#include "Base/EngineError.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>

namespace Quillbeck
{
namespace
{
struct Token
{
    enum Kind
    {
        Integer,
        Comma,
        Dash,
        End,
    };

    Kind kind;
    std::string text;
    int line;
    int pos;
};

const char* const EndOfList = "<end of list>";

std::string Where(const std::string& text, int line, int pos)
{
    return "in sprite animation frame list string \"" + text + "\" (line " + std::to_string(line) + ", pos " +
           std::to_string(pos) + ")";
}

// The suffix follows the full stop and blank, so an empty suffix leaves the message ending in ".
// ".
[[noreturn]] void ThrowIllegal(const Token& token, const std::string& text, const char* suffix)
{
    throw Brantle::engine_error(__FILE__, __LINE__,
                                "illegal token '" + token.text + "' " + Where(text, token.line, token.pos) +
                                    ". " + suffix);
}

// Columns count from 1, and an integer token takes the column after its last digit: in "12,x" the
// integer and the comma are both at 3, and 'x' fails at 4. Any other character, a carriage return
// included, throws at once.
std::deque<Token> TokenizeFrameList(const std::string& text)
{
    std::deque<Token> tokens;
    int line = 1;
    int pos = 1;
    for (std::size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        if (c == ',' || c == '-')
        {
            tokens.push_back(Token{c == ',' ? Token::Comma : Token::Dash, std::string(1, c), line, pos});
            ++pos;
            ++i;
        }
        else if (c >= '0' && c <= '9')
        {
            std::string digits;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            {
                digits += text[i++];
                ++pos;
            }
            tokens.push_back(Token{Token::Integer, digits, line, pos});
        }
        else if (c == ' ' || c == '\t')
        {
            ++pos;
            ++i;
        }
        else if (c == '\n')
        {
            ++line;
            pos = 1;
            ++i;
        }
        else
            throw Brantle::engine_error(__FILE__, __LINE__,
                                        "unrecognized token '" + std::string(1, c) + "' " +
                                            Where(text, line, pos));
    }
    // The parser never pops the End token, so front() stays valid throughout parsing.
    tokens.push_back(Token{Token::End, EndOfList, line, pos});
    return tokens;
}

class FrameListParser
{
public:
    // m_text refers to the caller's string, which must outlive the parser; ParseFrameList's
    // temporary parser lives only for its one call.
    explicit FrameListParser(const std::string& text) : m_text(text), m_tokens(TokenizeFrameList(text)) {}

    std::vector<int> ParseList()
    {
        // Blank text yields only End and an empty list; a first token other than an integer fails
        // with an empty suffix.
        const Token::Kind first = m_tokens.front().kind;
        if (first != Token::End)
        {
            if (first != Token::Integer)
                ThrowIllegal(m_tokens.front(), m_text, "");
            ParseItem();
            ParseListRest();
        }
        return std::move(m_frames);
    }

private:
    void ParseListRest()
    {
        while (m_tokens.front().kind != Token::End)
        {
            if (m_tokens.front().kind != Token::Comma)
                ThrowIllegal(m_tokens.front(), m_text, "(Expected ',').");
            m_tokens.pop_front();
            ParseItem();
        }
    }

    void ParseItem()
    {
        const int first = ParseInt();
        if (m_tokens.front().kind != Token::Dash)
        {
            Append(first, first);
            return;
        }
        m_tokens.pop_front();
        const int last = ParseInt();
        Append(first, last);
    }

    int ParseInt()
    {
        const Token& token = m_tokens.front();
        if (token.kind != Token::Integer)
            ThrowIllegal(token, m_text, "(Expected an integer).");
        // Digits only, so the one failure left is a value beyond int.
        errno = 0;
        const long long value = std::strtoll(token.text.c_str(), nullptr, 10);
        // Digits only, so the value is never negative; "3000000000" fits a long long but exceeds
        // INT_MAX and fails at that token.
        if (errno == ERANGE || value > INT_MAX)
            ThrowIllegal(token, m_text, "(Integer out of range).");
        // Kept so that a range too long is reported at its closing integer.
        m_last = token;
        m_tokens.pop_front();
        return static_cast<int>(value);
    }

    void Append(int first, int last)
    {
        // Checked here so the error names a token: "0-65536" counts 65537 frames and fails at
        // '65536'. m_frames never exceeds MaxFrameCount, so the subtraction cannot wrap.
        const long long count =
            (last >= first ? static_cast<long long>(last) - first : static_cast<long long>(first) - last) + 1;
        if (count > static_cast<long long>(MaxFrameCount - m_frames.size()))
            ThrowIllegal(m_last, m_text, "(Too many frames).");
        AppendFrameRange(m_frames, first, last, std::string());
    }

    const std::string& m_text;
    std::deque<Token> m_tokens;
    std::vector<int> m_frames;
    Token m_last{Token::End, std::string(), 0, 0}; // the integer just read
};
} // namespace

std::vector<int> ParseFrameList(const std::string& text)
{
    return FrameListParser(text).ParseList();
}

void AppendFrameRange(std::vector<int>& frames, int first, int last, const std::string& animationName)
{
    // 64-bit steps, so a range ending at INT_MAX or INT_MIN stops.
    const long long step = last >= first ? 1 : -1;
    const long long count = (static_cast<long long>(last) - first) * step + 1;
    // The size test comes first so the unsigned subtraction cannot wrap when the caller's list is
    // already over the limit.
    if (frames.size() > MaxFrameCount || count > static_cast<long long>(MaxFrameCount - frames.size()))
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    "too many frames in sprite animation \"" + animationName + "\"");
    frames.reserve(frames.size() + static_cast<std::size_t>(count));
    // The loop stops on reaching last rather than by count: for 9-7, step is -1, count is 3, and
    // it pushes 9, 8, 7.
    for (long long frame = first;; frame += step)
    {
        frames.push_back(static_cast<int>(frame));
        if (frame == last)
            break;
    }
}
} // namespace Quillbeck
