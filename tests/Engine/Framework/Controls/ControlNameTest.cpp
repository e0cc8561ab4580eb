/*
 * Tests ControlName, which looks a message's sender up in a given object database and returns its
 * interned name. Also tests NumberAfterWord, which reads the decimal number that directly follows
 * a leading word in a name.
 */
#include "Framework/Controls/ControlName.h"

#include "Framework/ControlObject.h"
#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"

#include <gtest/gtest.h>

using namespace Brantle;

namespace
{
// A control's name compares by the name rule, whatever spelling came first;
// a sender that is gone, or of another screen, has the empty name.
TEST(ControlNameTest, SenderNameFollowsTheNameRule)
{
    ObjectDatabase screen;
    ObjectDatabase other;
    auto* control = new ControlObject(InternedName("cOnTrOlNaMeTeSt"), 1.0f);
    screen.AddObject(control);
    const Message click(InternedName("ButtonClick"), control->GetHandle());
    // The name was created as "cOnTrOlNaMeTeSt" yet equals "ControlNameTest", so the interned
    // names compare without regard to case.
    EXPECT_EQ(ControlName(screen, click), InternedName("ControlNameTest"));
    EXPECT_TRUE(ControlName(other, click).IsEmpty());
    EXPECT_TRUE(ControlName(screen, Message(InternedName("ButtonClick"))).IsEmpty());
}

TEST(ControlNameTest, NumberAfterWord)
{
    const struct
    {
        const char* name;
        const char* word;
        int number;
    } cases[] = {
        {"Nav3", "Nav", 3},
        {"nav12", "Nav", 12},
        {"BUYBUTTON 7", "BuyButton ", 7},
        {"Nav", "Nav", -1},
        {"Nav-1", "Nav", -1},
        {"Nav 1", "Nav", -1},
        {"Na", "Nav", -1},
        {"Nav2147483647", "Nav", 2147483647},
        {"Nav2147483648", "Nav", -1},
        {"Next", "Nav", -1},
    };
    // The word matches without regard to case. The rest must be plain digits that fit in an int. A
    // sign, a space, no digits, a mismatch or an overflow such as 2147483648 gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(NumberAfterWord(InternedName(c.name), c.word), c.number) << c.name;
}
} // namespace
