/*
 * Tests the value resource factories. Each test loads a Values.xml group from an in-memory file
 * system and fetches every named element as a typed resource through ResourcePtr. The tests cover
 * parsing and defaults for the scalar types, arrays built from every nested start tag, and the
 * parser's position after an array.
 */
#include "Resources/ValueResourceFactories.h"

#include "Resources/ResourcePtr.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Brantle;
using Brantle::Testing::MemoryFileSystem;

namespace
{
class ValueResourceFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file system is set on the singleton before the factories are registered.
        ResourceManager::Instance()->SetFileSystem(&m_files);
        RegisterValueResourceFactories(*ResourceManager::Instance());
    }
    // Destroying the singleton leaves the next test with no resources loaded.
    void TearDown() override { ResourceManager::Destroy(); }

    void Load(const std::string& body)
    {
        // The body is wrapped in a resources root; loading the group "Values" reads this file.
        m_files.AddFile(L"Values.xml", "<resources>\n" + body + "\n</resources>");
        ResourceManager::Instance()->Load(L"Values", nullptr);
    }

    template <typename T> T Get(const char* name)
    {
        // A missing resource fails the test but returns a default T, so the comparisons that
        // follow still run.
        ResourcePtr<T> pointer(name);
        EXPECT_TRUE(pointer) << name;
        return pointer ? *pointer : T();
    }

    MemoryFileSystem m_files;
};
} // namespace

TEST_F(ValueResourceFactoriesTest, ScalarValuesAndTheirDefaults)
{
    Load(R"(<bool name="b1" value="true"/> <bool name="b2" value="1"/> <bool name="b3"/>
            <int name="i1" value="-12"/> <int name="i2" value="abc"/> <int name="i3"/>
            <float name="f1" value="2.5"/> <float name="f2" value="x"/>
            <string name="s1" value="caf&#233; &amp; more"/> <string name="s2"/>
            <vector2f name="v1" x="1.5" y="-2"/> <vector2f name="v2" y="4"/>
            <rectf name="r1" x="1" y="2" w="3" h="4"/> <rectf name="r2" x="5" y="6"/>
            <colorf name="c1" r="0"/> <colorf name="c2" r="0.1" g="0.2" b="0.3" a="0.4"/> <colorf name="c3"/>)");
    EXPECT_TRUE(Get<bool>("b1"));
    // Only "true" reads as true; "1" and a missing value both give false.
    EXPECT_FALSE(Get<bool>("b2"));
    EXPECT_FALSE(Get<bool>("b3"));
    EXPECT_EQ(Get<int>("i1"), -12);
    // An integer that does not parse reads as 0, the same as a missing one.
    EXPECT_EQ(Get<int>("i2"), 0);
    EXPECT_EQ(Get<int>("i3"), 0);
    EXPECT_EQ(Get<float>("f1"), 2.5f);
    EXPECT_EQ(Get<float>("f2"), 0.0f);
    // XML character and entity references are decoded, and é arrives as one wide character.
    EXPECT_EQ(Get<std::wstring>("s1"), L"caf\u00e9 & more");
    EXPECT_EQ(Get<std::wstring>("s2"), L"");
    EXPECT_EQ(Get<Vector2f>("v1"), Vector2f(1.5f, -2.0f));
    EXPECT_EQ(Get<Vector2f>("v2"), Vector2f(0.0f, 4.0f));
    EXPECT_EQ(Get<RectF>("r1"), RectF(1, 2, 3, 4));
    EXPECT_EQ(Get<RectF>("r2"), RectF(5, 6, 0, 0));
    // Missing colour components default to 1, so a colour with only r set to 0 is (0, 1, 1, 1).
    EXPECT_EQ(Get<ColorF>("c1"), ColorF(0, 1, 1, 1));
    EXPECT_EQ(Get<ColorF>("c2"), ColorF(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Get<ColorF>("c3"), ColorF(1, 1, 1, 1));
}

TEST_F(ValueResourceFactoriesTest, ArraysReadEveryNestedStartTagInOrder)
{
    Load(R"(<boolarray name="ba"><bool value="true"/><x value="false"/><bool/></boolarray>
            <intarray name="ia"><a value="1"><b value="2"/><c value="3"/></a></intarray>
            <floatarray name="fa"> <item value="0.5"/> <value value="1.5"/> <anything/> </floatarray>
            <stringarray name="sa"><string value="one"/><string value="two"/></stringarray>
            <vector2farray name="va"><p x="1" y="2"/></vector2farray>
            <rectfarray name="ra"><r x="1" y="2" w="3"/></rectfarray>
            <colorfarray name="ca"><c g="0"/><c r="0.5" a="0"/></colorfarray>
            <intarray name="empty"></intarray>
            <int name="after" value="5"/>)");
    // The element names inside the array are ignored: <x> counts as a bool, and <bool/> with no
    // value is false.
    EXPECT_EQ(Get<std::vector<bool>>("ba"), (std::vector<bool>{true, false, false}));
    // Start tags nested inside items are items too, taken in document order, which gives 1, 2, 3.
    EXPECT_EQ(Get<std::vector<int>>("ia"), (std::vector<int>{1, 2, 3}));
    // White space between items adds nothing, and an item without a value reads as 0.
    EXPECT_EQ(Get<std::vector<float>>("fa"), (std::vector<float>{0.5f, 1.5f, 0.0f}));
    EXPECT_EQ(Get<std::vector<std::wstring>>("sa"), (std::vector<std::wstring>{L"one", L"two"}));
    EXPECT_EQ(Get<std::vector<Vector2f>>("va"), (std::vector<Vector2f>{{1, 2}}));
    EXPECT_EQ(Get<std::vector<RectF>>("ra"), (std::vector<RectF>{{1, 2, 3, 0}}));
    EXPECT_EQ(Get<std::vector<ColorF>>("ca"), (std::vector<ColorF>{{1, 0, 1, 1}, {0.5f, 1, 1, 0}}));
    // An array with no children loads as an empty vector.
    EXPECT_TRUE(Get<std::vector<int>>("empty").empty());
    EXPECT_EQ(Get<int>("after"), 5);
    // Children are read by the array, never as resources of their own.
    EXPECT_FALSE(ResourcePtr<bool>("x"));
}

TEST_F(ValueResourceFactoriesTest, ElementRightAfterAnArrayIsRead)
{
    // The array leaves the parser on the event after its end tag: without
    // white space between, that is the next element's start tag.
    Load(R"(<intarray name="list"><int value="1"/></intarray><int name="next" value="2"/>
            <int name="read" value="3"/>)");
    EXPECT_EQ(Get<std::vector<int>>("list"), std::vector<int>{1});
    // The element right after the end tag is still read as a resource of its own.
    EXPECT_EQ(Get<int>("next"), 2);
    // The element after white space is read as well, so neither position is skipped.
    EXPECT_EQ(Get<int>("read"), 3);
}
