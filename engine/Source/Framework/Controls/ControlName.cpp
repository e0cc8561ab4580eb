/*
 * Resolves a message's sender to its object name in the given screen, and parses the trailing
 * decimal number out of numbered control names.
 */
#include "Framework/Controls/ControlName.h"

#include "Framework/Message.h"
#include "Framework/Object.h"
#include "Framework/ObjectDatabase.h"

#include <climits>

namespace Brantle
{
namespace
{
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

InternedName ControlName(const ObjectDatabase& screen, const Message& message)
{
    const Object* sender = screen.GetObject(message.sender);
    return sender ? sender->GetName() : InternedName();
}

int NumberAfterWord(InternedName name, const char* word)
{
    const char* text = name.c_str();
    // Walks word and name together. A name shorter than word stops at its terminator, which
    // matches no letter of word, so it gives -1.
    for (; *word; ++word, ++text)
        if (LowerAscii(*text) != LowerAscii(*word))
            return -1;
    if (!*text)
        return -1;
    long long number = 0;
    for (; *text; ++text)
    {
        if (*text < '0' || *text > '9')
            return -1;
        number = number * 10 + (*text - '0');
        if (number > INT_MAX)
            return -1;
    }
    return static_cast<int>(number);
}
} // namespace Brantle
