/*
 * Tests loading named constants from an INI-style text file. Descriptors are globals registered by
 * name, and only keys under a [Constants] section, matched case-insensitively, set them.
 * Non-numbers read as 0, empty values keep the current value, and long values are cut. A missing
 * file changes nothing.
 */
#include "Base/NamedConstants.h"

#include "Base/TextConversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Brantle;

namespace
{
// These are globals shared by all tests, so SetUp resets them.
IntConstantDescriptor LAUNCH_SURVEY(L"LAUNCH_SURVEY");
StringConstantDescriptor SURVEY_URL(L"SURVEY_URL");
IntConstantDescriptor TEST_COUNT(L"TestCount");

class NamedConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test name, so concurrent or repeated
        // runs do not share files.
        m_folder = std::filesystem::temp_directory_path() /
                   ("constants-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        // Start every test from the declared defaults.
        LAUNCH_SURVEY.Parse(L"0");
        SURVEY_URL.Parse(L"");
        TEST_COUNT.Parse(L"0");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::wstring Write(const std::string& text)
    {
        const std::filesystem::path path = m_folder / "constants.txt";
        std::ofstream(path, std::ios::binary) << text;
        // Returns the path in wide form, as LoadConstantsFromFile takes it.
        return FromUtf8(path.string());
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(NamedConstantsTest, ValuesComeFromTheConstantsSection)
{
    // The section and key match regardless of case. CRLF endings, ';' comment lines and the spaces
    // around "1" are handled. The value keeps everything after its first '=', including the "b=c".
    LoadConstantsFromFile(
        Write("; settings\r\n[Other]\r\nTestCount=99\r\n"
              "[constants]\r\n  launch_survey = 1 \r\nSURVEY_URL=http://example.test/a?b=c\r\n"));
    EXPECT_EQ(LAUNCH_SURVEY.GetValue(), 1);
    EXPECT_EQ(SURVEY_URL.GetValue(), L"http://example.test/a?b=c");
    EXPECT_EQ(TEST_COUNT.GetValue(), 0) << "a key of another section is ignored";
}

TEST_F(NamedConstantsTest, NonNumbersReadAsZeroAndEmptyValuesKeepTheCurrentOne)
{
    TEST_COUNT.Parse(L"5");
    LAUNCH_SURVEY.Parse(L"7");
    // "yes" reads as 0, while the empty TestCount value leaves the 5 set just before.
    LoadConstantsFromFile(Write("[Constants]\nLAUNCH_SURVEY=yes\nTestCount=\n"));
    EXPECT_EQ(LAUNCH_SURVEY.GetValue(), 0);
    EXPECT_EQ(TEST_COUNT.GetValue(), 5);
}

TEST_F(NamedConstantsTest, LongValuesAreCutTo1023Characters)
{
    // 1500 characters are stored as the first 1023.
    LoadConstantsFromFile(Write("[Constants]\nSURVEY_URL=" + std::string(1500, 'u') + "\n"));
    EXPECT_EQ(SURVEY_URL.GetValue(), std::wstring(1023, L'u'));
}

TEST_F(NamedConstantsTest, NoFileLeavesTheDefaults)
{
    LoadConstantsFromFile((m_folder / "absent.txt").wstring());
    // Neither an absent path nor an absent name in the folder changes any value.
    LoadConstants(L"no-such-constants-file", m_folder.wstring());
    EXPECT_EQ(LAUNCH_SURVEY.GetValue(), 0);
    EXPECT_EQ(SURVEY_URL.GetValue(), L"");
}

TEST_F(NamedConstantsTest, LoadConstantsReadsNameDotTxtInTheFolder)
{
    std::ofstream(m_folder / "tuning.txt") << "[Constants]\nTestCount=-4\n";
    // The name gets ".txt" appended inside the folder, and a negative number parses.
    LoadConstants(L"tuning", m_folder.wstring());
    EXPECT_EQ(TEST_COUNT.GetValue(), -4);
}
