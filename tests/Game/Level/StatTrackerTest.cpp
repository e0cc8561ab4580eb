/*
 * Tests the singleton stat tracker's XML and text writers against exact expected output, along
 * with a few CPU and memory probes on x86. The fixture clears the shared tracker before and after
 * every test. Its helpers write into a temporary folder owned by the fixture and read the whole
 * file back. Each test builds sets and stats through GetSet, GetStat and AddValue, then compares
 * both formats with literal strings.
 */
#include "Level/StatTracker.h"

#include "Foundation/SystemProbes.h"

#include "Engine/Platform/TempFolder.h"

#include <gtest/gtest.h>

using namespace Quillbeck;

namespace
{
class StatTrackerTest : public ::testing::Test
{
protected:
    // Clearing in both SetUp and TearDown means each test starts with an empty tracker and leaves
    // no sets behind for other tests that reach the same Instance.
    void SetUp() override { StatTracker::Instance()->Clear(); }
    void TearDown() override { StatTracker::Instance()->Clear(); }

    std::string WriteXml()
    {
        const auto path = m_temp.Path() / "stats.xml";
        // ASSERT macros cannot be used in a function that returns a value, so the write is checked
        // non-fatally and the caller's comparison still runs.
        EXPECT_TRUE(StatTracker::Instance()->WriteXml(path.string()));
        return TempFolder::ReadAll(path);
    }
    std::string WriteText()
    {
        const auto path = m_temp.Path() / "stats.txt";
        EXPECT_TRUE(StatTracker::Instance()->WriteText(path.string()));
        return TempFolder::ReadAll(path);
    }

    TempFolder m_temp;
};
} // namespace

TEST_F(StatTrackerTest, EmptyStoreWritesOnlyTheDeclaration)
{
    StatTracker::Instance()->GetSet("");        // no name: left out
    StatTracker::Instance()->GetSet("NoStats"); // no stats: left out
    // Even with a stat and a value, the unnamed set stays out: the missing name alone is enough to
    // exclude it.
    StatTracker::Instance()->GetSet("").GetStat("x").AddValue("1");
    EXPECT_EQ(WriteXml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    // For an empty store the text writer produces nothing at all, while the XML writer still emits
    // its declaration.
    EXPECT_EQ(WriteText(), "");
}

TEST_F(StatTrackerTest, SetsAreWrittenInNameOrder)
{
    StatTracker& tracker = *StatTracker::Instance();
    // Level2 holds a stat with no values and is still written: as a self-closing element in XML
    // and as a header followed by blank lines in text. Level1's valueless "none" stat is dropped.
    tracker.GetSet("Level2").GetStat("empty");
    // Level1 is created after Level2 but written first, so sets come out in name order rather than
    // insertion order; stats within a set do too (cash before time). Values keep their order of
    // addition: 12.5, then 9.
    StatTracker::Set& level1 = tracker.GetSet("Level1");
    level1.GetStat("time").AddValue("12.5");
    level1.GetStat("time").AddValue("9");
    level1.GetStat("cash").AddValue("300");
    level1.GetStat("none");

    // Two top-level elements: the file has no root element.
    EXPECT_EQ(WriteXml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<statSet name=\"Level1\">\r\n"
                          " <stat name=\"cash\">\r\n"
                          "  <value>300</value>\r\n"
                          " </stat>\r\n"
                          " <stat name=\"time\">\r\n"
                          "  <value>12.5</value>\r\n"
                          "  <value>9</value>\r\n"
                          " </stat>\r\n"
                          "</statSet>\r\n"
                          "<statSet name=\"Level2\"/>\r\n");
    // In the text form, values are joined with ", " and every stat and every set ends with a blank
    // line.
    EXPECT_EQ(WriteText(), "** Level1 **\n"
                           "cash: 300\n"
                           "\n"
                           "time: 12.5, 9\n"
                           "\n"
                           "** Level2 **\n"
                           "\n"
                           "\n");
}

TEST_F(StatTrackerTest, UnwritableFileWritesNothing)
{
    StatTracker::Instance()->GetSet("A").GetStat("b").AddValue("c");
    // The "missing" subfolder is never created, so opening either file fails and both writers
    // return false.
    const std::string path = (m_temp.Path() / "missing" / "stats").string();
    EXPECT_FALSE(StatTracker::Instance()->WriteText(path + ".txt"));
    EXPECT_FALSE(StatTracker::Instance()->WriteXml(path + ".xml"));
}

#if defined(__x86_64__) || defined(__i386__)
TEST(SystemProbesTest, CpuFeaturesMatchAnyBitOfTheMask)
{
    ASSERT_GE(GetCpuidMaxLeaf(), 1);
    constexpr unsigned Fpu = 1u << 0;       // present on every x86-64 processor
    constexpr unsigned Reserved = 1u << 10; // never set
    EXPECT_TRUE(HasCpuFeature(Fpu));
    EXPECT_FALSE(HasCpuFeature(Reserved));
    // True even though Reserved alone is false, which shows the mask matches when any one of its
    // bits is set rather than requiring all of them.
    EXPECT_TRUE(HasCpuFeature(Fpu | Reserved));
    EXPECT_GT(GetTotalPhysicalMemoryMB(), 0);
    // Available memory may never exceed the total.
    EXPECT_LE(GetAvailablePhysicalMemoryMB(), GetTotalPhysicalMemoryMB());
}
#endif
