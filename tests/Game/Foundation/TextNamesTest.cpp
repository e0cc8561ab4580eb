// One thing, one name: every text of the data set that shows a thing of the
// game calls it by the same name, so that the plaque's goal and the banner's
// goal read as one goal. The goal banners are pictures that
// tools/make-owner-images.py draws from their keys here, so they are held to
// the same name. A failure names the key, its text, the name it must use and
// the other name it uses.
#include "Game/DataSetFixture.h"

#include "Foundation/GameTextManager.h"

#include "Base/TextConversion.h"

#include <gtest/gtest.h>

#include <cwctype>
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

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return text;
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
} // namespace
