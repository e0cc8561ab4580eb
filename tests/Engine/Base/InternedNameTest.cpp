/*
 * Tests the interned-name table. Names that differ only in ASCII letter case share one entry, and
 * that entry keeps the spelling seen first. The text pointers stay stable while the table grows. A
 * name larger than the arena still interns and folds.
 */
#include "Base/InternedName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brantle;

TEST(InternedNameTest, CaseFoldsToFirstSpelling)
{
    InternedName first("ButtonClick");
    InternedName upper("BUTTONCLICK");
    EXPECT_EQ(first, upper);
    EXPECT_EQ(first.GetText(), upper.GetText());
    EXPECT_STREQ(upper.GetText(), "ButtonClick");
    // The formatted "Name3" folds to the same entry as "name3".
    EXPECT_EQ(FormatInternedName("Name%i", 3), InternedName("name3"));
}

TEST(InternedNameTest, EmptyStringIsARealName)
{
    // Null and "" both hash to 0, yet "" is a real name distinct from EmptyInternedName. Only a
    // null pointer gives IsEmpty.
    EXPECT_EQ(InternedNameTable::Hash(nullptr), 0u);
    EXPECT_EQ(InternedNameTable::Hash(""), 0u);
    InternedName empty("");
    EXPECT_NE(empty.GetText(), nullptr);
    EXPECT_NE(empty, EmptyInternedName());
    EXPECT_TRUE(InternedName(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST(InternedNameTest, OnlyAsciiLettersFold)
{
    // Only the bytes of ASCII letters are folded, so names that differ in other bytes stay
    // distinct.
    EXPECT_NE(InternedName("caf\xc3\xa9"), InternedName("caf\xc3\x89"));
    EXPECT_EQ(InternedName(L"Wide\u00e9"), InternedName("WIDE\xc3\xa9"));
}

TEST(InternedNameTest, GrowthKeepsPointers)
{
    std::vector<std::pair<std::string, const char*>> names;
    for (int i = 0; i < 5000; ++i)
    {
        std::string text = "GrowthName" + std::to_string(i);
        names.emplace_back(text, InternedName(text).GetText());
    }
    for (const auto& [text, pointer] : names)
        EXPECT_EQ(InternedName(text).GetText(), pointer) << text;
    // After 5000 distinct names, the table reports a size of at least 8192. Every pointer taken
    // earlier is still returned.
    EXPECT_GE(InternedNameTable::GetTable()->GetSize(), 8192);
}

TEST(InternedNameTest, NamesTooLongForTheArenaStillIntern)
{
    // Longer than the whole arena, so it gets a block of its own.
    std::string longText(70000, 'q');
    longText += "Tail";
    InternedName longName(longText);
    ASSERT_NE(longName.GetText(), nullptr);
    EXPECT_EQ(std::string(longName.GetText()), longText);
    std::string upper(70000, 'Q');
    upper += "TAIL";
    // The upper-cased copy folds to the same stored text, so the pointers match.
    EXPECT_EQ(InternedName(upper).GetText(), longName.GetText());

    InternedName shortName("AfterTheLongName");
    EXPECT_STREQ(shortName.GetText(), "AfterTheLongName");
    EXPECT_EQ(InternedName("afterthelongname"), shortName);
    EXPECT_NE(shortName, longName);
}
