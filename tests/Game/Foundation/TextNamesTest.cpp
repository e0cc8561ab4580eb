// One thing, one name: every text of the data set that shows a thing of the
// game calls it by the same name, so that the plaque's goal and the banner's
// goal read as one goal. The goal banners are pictures that
// tools/make-owner-images.py draws from their keys here, so they are held to
// the same name. The things on the belt are goods in every text, and the
// break room sells a goodie under the name its owned row then shows. A
// failure names the key, its text, the name it must use and the other name
// it uses.
#include "Game/DataSetFixture.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Screens/EndlessLevelBreakMode.h"

#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
struct Thing
{
    const char* name;                // what every key's text calls it
    std::vector<const char*> others; // names it must not go by
    std::vector<const char*> keys;   // the texts that show it
};

const Thing Things[] = {
    {"super goal",
     {"expert", "quota"},
     {"gametext.OverachieverSaleGoal", "gametext.GameNotificationExpertGoal", "gametext.YouMadeSuperQuota",
      "gametext.TutorialGoalReached"}},
    {"sales goal",
     {"quota"},
     {"gametext.NormalSaleGoal", "gametext.GameNotificationGoal", "gametext.YouMadeQuota",
      "gametext.boffoQuotaReached", "gametext.TutorialGoalReached", "gametext.TutorialEndlessQuotaReached",
      "gametext.EndlessLevelLoseQuota", "instructionstext.Page5"}},
    {"extra cash",
     {"overtime"},
     {"gametext.ExtraCash", "gametext.EndlessSummaryNewCash", "gametext.TutorialEndlessQuotaReached",
      "gametext.TutorialBuyGoodiesAppears", "gametext.Tip07"}},
    {"approval",
     {"thumbs"},
     {"instructionstext.Page4", "gameintrotext.GiftText", "gameintrotext.BiggerCartText",
      "gametext.TutorialGiftReadyForPurchase", "gametext.TutorialCustomerStationNotUpgraded1"}},
    {"bigger cart",
     {"lane"},
     {"gametext.CustomerStation.Upgrade", "gameintrotext.BiggerCart",
      "gametext.TutorialCartUpgradeReadyForPurchase", "meritbadge.BiggerCart"}},
    {"advert",
     {"ad board"},
     {"gametext.AdBar", "gametext.AdBar.New", "gametext.AdBar.Upgrade", "gameintrotext.Advertisements",
      "gametext.TutorialAdReadyForPurchase"}},
    {"bigger storage", {"bigger shelf"}, {"gametext.StorageStation.Upgrade", "gameintrotext.BiggerStorage"}},
    {"wrapping paper",
     {"gift wrap"},
     {"gametext.WrappingPaper", "gametext.WrappingPaper.New", "gameintrotext.WrappingPaper",
      "gametext.TutorialWrappingPaperReadyForPurchase"}},
    {"clock stop",
     {"stopper"},
     {"gametext.ClockStop", "gametext.ClockStop.New", "gametext.TutorialClockStopReadyForPurchase"}},
    {"mistake eraser",
     {},
     {"gametext.MistakeEraser", "gametext.MistakeEraser.New",
      "gametext.TutorialMistakeEraserReadyForPurchase"}},
    {"busy moms", {"soccer"}, {"gameintrotext.SoccerMoms", "meritbadge.SoccerMoms"}},
};

// Words that would name the things on the belt other than "goods".
const std::set<std::wstring> OtherWordsForGoods = {
    L"piece", L"pieces", L"item", L"items", L"product", L"products", L"article", L"articles", L"merchandise"};

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return text;
}

// The text's words, lower case, split at everything but letters.
std::vector<std::wstring> WordsOf(const std::wstring& text)
{
    std::vector<std::wstring> words(1);
    for (wchar_t c : Lower(text))
        if (std::iswalpha(static_cast<std::wint_t>(c)))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    if (words.back().empty())
        words.pop_back();
    return words;
}

class TextNamesTest : public GameTest::DataSetFixture
{
protected:
    void SetUp() override
    {
        DataSetFixture::SetUp();
        GameTextManager::Instance()->Load(L"text");
    }
};

TEST_F(TextNamesTest, EachThingGoesByOneName)
{
    GameTextManager* texts = GameTextManager::Instance();
    for (const Thing& thing : Things)
    {
        const std::wstring name = Brantle::FromUtf8(thing.name);
        for (const char* key : thing.keys)
        {
            bool found = false;
            const std::wstring text = texts->GetText(key, &found);
            if (!found)
            {
                ADD_FAILURE() << key << " is not in data/text.xml";
                continue;
            }
            const std::wstring lower = Lower(text);
            EXPECT_NE(lower.find(name), std::wstring::npos)
                << key << " (\"" << Brantle::ToUtf8(text) << "\") does not call it \"" << thing.name << "\"";
            for (const char* other : thing.others)
                EXPECT_EQ(lower.find(Brantle::FromUtf8(other)), std::wstring::npos)
                    << key << " (\"" << Brantle::ToUtf8(text) << "\") calls the " << thing.name << " \""
                    << other << "\"";
        }
    }
}

TEST_F(TextNamesTest, NoTextCallsGoodsByAnotherWord)
{
    Quillbeck::XmlReader table(Brantle::FileSpec(1, L"text", L".xml"));
    const std::vector<xmlpp::Node*> elements = table.FindNodes(table.GetRootNode(), "textElement");
    ASSERT_GE(elements.size(), 100u) << "data/text.xml has too few texts";
    for (const xmlpp::Node* element : elements)
    {
        const std::string key = table.GetRequiredAttributeString(element, "id");
        const std::wstring text = GameTextManager::Instance()->GetText(key);
        for (const std::wstring& word : WordsOf(text))
            EXPECT_EQ(OtherWordsForGoods.count(word), 0u)
                << key << " (\"" << Brantle::ToUtf8(text) << "\") calls the goods \"" << Brantle::ToUtf8(word)
                << "\"";
    }
}

// A slot of an endless level sells its goodies in order. A goodie that takes
// the place of another kind is offered under the slot's ".Upgrade" text and
// then owned under its plain name: both rows must name the same goodie.
// (Further states of the same goodie, a bigger cart, are named as upgrades.)
TEST_F(TextNamesTest, BreakRoomSellsEachGoodieUnderItsOwnedName)
{
    Quillbeck::XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    int replacements = 0;
    for (const xmlpp::Node* level :
         progression.FindNodes(progression.GetRootNode(), "department/endlesslevel"))
    {
        const std::string file = progression.GetRequiredAttributeString(level, "name");
        Quillbeck::XmlReader reader(Brantle::FileSpec(1, Brantle::FromUtf8(file), L".xml"));
        for (const xmlpp::Node* slot :
             reader.FindNodes(reader.GetRootNode(), "EndlessLevelSettings/AvailableUpgrades/position"))
        {
            int before = PowerupType::None;
            for (const xmlpp::Node* upgrade : reader.FindNodes(slot, "upgrade"))
            {
                const std::string name = reader.GetRequiredAttributeString(upgrade, "name");
                const int type = FindStringIndex(name, PowerupTypeNames, PowerupType::Count);
                ASSERT_GE(type, 0) << file << ": goodie " << name;
                if (before != PowerupType::None && type != before)
                {
                    ++replacements;
                    const std::wstring sold =
                        EndlessLevelBreakMode::GoodieLabelText(type, EndlessLevelBreakMode::LabelUpgrade);
                    const std::wstring owned =
                        EndlessLevelBreakMode::GoodieLabelText(type, EndlessLevelBreakMode::LabelPlain);
                    EXPECT_EQ(Lower(sold), Lower(owned))
                        << file << ": gametext." << name << ".Upgrade (\"" << Brantle::ToUtf8(sold)
                        << "\") sells what is then owned as gametext." << name << " (\""
                        << Brantle::ToUtf8(owned) << "\")";
                }
                before = type;
            }
        }
    }
    EXPECT_GE(replacements, 4) << "data/levels: too few slots where one goodie takes another's place";
}
} // namespace
