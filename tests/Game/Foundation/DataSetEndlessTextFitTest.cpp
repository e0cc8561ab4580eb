// The endless screens as the game builds them at the largest values a run of
// the data set reaches, and every tutorial tip in its box: each text and
// number shown lies whole in the picture it stands on, over none of that
// picture's marks, under none of the pictures drawn over it and clear of the
// other texts. A failure names the screen, the text and what covers it.
//
// The largest values come from the data (Game/EndlessLargestValues.h).
#include "Game/EndlessLargestValues.h"
#include "Game/Foundation/TextFit.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Base/TextConversion.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/SpriteType.h"
#include "Foundation/XmlReader.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/HighScoreEntry.h"
#include "Framework/HighScoreTable.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/IImageList.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Level/DollarMeter.h"
#include "Level/DollarText.h"
#include "Level/EndlessGame.h"
#include "Level/GameInterruptMode.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Level/TutorialEventPointer.h"
#include "Platform/FileSpec.h"
#include "Resources/ResourcePtr.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/HighScoresMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using TextFit::Describe;

// Named, so that its helpers meet no other test file's in the unity build.
namespace EndlessTextFit
{
const Rect<float> FitScene(0.0f, 0.0f, TutorialEventPointer::SceneWidth, TutorialEventPointer::SceneHeight);

// ----------------------------------------------------------- the run's top --

using RunCeilings = GameTest::EndlessLargest;

// The ceilings of each department's run, in DepartmentType order.
std::vector<RunCeilings> EveryDepartment()
{
    XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    std::vector<RunCeilings> ceilings(DepartmentType::Count);
    for (const xmlpp::Node* department : progression.FindNodes(progression.GetRootNode(), "department"))
    {
        const std::string name = progression.GetRequiredAttributeString(department, "name");
        for (int type = 0; type < DepartmentType::Count; ++type)
            if (name == DepartmentNames[type])
                ceilings[static_cast<std::size_t>(type)] =
                    GameTest::EndlessLargestOf(progression.GetRequiredAttributeString(
                        progression.GetRequiredChild(department, "endlesslevel"), "name"));
    }
    return ceilings;
}

// ------------------------------------------------------ what a screen draws --

// A text or number with its words, or a picture with its pixels, where the
// screen draws it.
struct Drawn
{
    std::string name;
    float depth = 0.0f;
    Rect<float> rect;
    bool text = false;
    std::wstring words;
    Vector2<float> anchor;                 // the point the text's alignment refers to
    std::vector<TextFit::PlacedGlyph> ink; // its glyphs
    const Brantle::Graphics::Image* image = nullptr;
    const Brantle::Graphics::IImageList* list = nullptr;
    int item = 0;
};

// The picture's pixel (0xAARRGGBB) drawn at the scene's pixel (x, y); 0 off
// the picture. A picture without pixels of its own (a stretched three-slice
// button) counts as an opaque rectangle.
std::uint32_t PixelAt(const Drawn& picture, int x, int y)
{
    const float u = (static_cast<float>(x) + 0.5f - picture.rect.x) / picture.rect.width;
    const float v = (static_cast<float>(y) + 0.5f - picture.rect.y) / picture.rect.height;
    if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f)
        return 0;
    if (!picture.image && !picture.list)
        return 0xFF000000u;
    const int width = picture.image ? picture.image->GetWidth() : picture.list->GetWidth(picture.item);
    const int height = picture.image ? picture.image->GetHeight() : picture.list->GetHeight(picture.item);
    const int ix = static_cast<int>(u * static_cast<float>(width));
    const int iy = static_cast<int>(v * static_cast<float>(height));
    if (picture.list)
        return (picture.list->GetPixel(picture.item, ix, iy) & 0x00FFFFFFu) |
               (static_cast<std::uint32_t>(picture.list->GetAlpha(picture.item, ix, iy)) << 24);
    const std::uint32_t pixel = picture.image->GetPixel(ix, iy);
    return picture.image->HasAlpha() ? pixel : (pixel | 0xFF000000u);
}

bool Opaque(std::uint32_t pixel)
{
    return (pixel >> 24) > 0x80;
}

// A mark: a colour that stands out of the plain ground around a text.
bool Differs(std::uint32_t a, std::uint32_t b)
{
    constexpr int Threshold = 100;
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            Threshold)
            return true;
    return false;
}

// Grows rect to take in the scene's pixel (x, y).
void TakeIn(Rect<float>& rect, int x, int y)
{
    const Rect<float> pixel(static_cast<float>(x), static_cast<float>(y), 1.0f, 1.0f);
    if (rect.width <= 0.0f)
    {
        rect = pixel;
        return;
    }
    const float right = std::max(rect.Right(), pixel.Right());
    const float bottom = std::max(rect.Bottom(), pixel.Bottom());
    rect.x = std::min(rect.x, pixel.x);
    rect.y = std::min(rect.y, pixel.y);
    rect.width = right - rect.x;
    rect.height = bottom - rect.y;
}

// Whether a picture's pixels are mostly see-through (a glow, a spotlight, a
// starburst, a dimming overlay), so that the text below shows through it.
// Measured once per image name for one test's data.
class SeeThrough
{
public:
    bool operator()(const Drawn& picture)
    {
        const std::string name = picture.image ? picture.image->GetName() : std::string();
        if (!name.empty())
            if (auto found = m_known.find(name); found != m_known.end())
                return found->second;
        const bool seeThrough = Measure(picture);
        if (!name.empty())
            m_known.emplace(name, seeThrough);
        return seeThrough;
    }

private:
    static bool Measure(const Drawn& picture)
    {
        if (!picture.image && !picture.list)
            return false;
        const int width = picture.image ? picture.image->GetWidth() : picture.list->GetWidth(picture.item);
        const int height = picture.image ? picture.image->GetHeight() : picture.list->GetHeight(picture.item);
        long shown = 0;
        long solid = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const int alpha =
                    picture.image
                        ? (picture.image->HasAlpha() ? static_cast<int>(picture.image->GetAlpha(x, y)) : 0xFF)
                        : picture.list->GetAlpha(picture.item, x, y);
                shown += alpha > 0 ? 1 : 0;
                solid += alpha >= 0xE0 ? 1 : 0;
            }
        return solid * 2 < shown;
    }

    std::map<std::string, bool> m_known;
};

// The number's glyphs, placed as DollarText::Draw places them.
std::vector<TextFit::PlacedGlyph> NumberInk(const DollarText& number)
{
    std::vector<TextFit::PlacedGlyph> ink;
    auto* images =
        Brantle::ResourcePtr<Brantle::Graphics::ImageList>(DollarText::GetImageListName(number.GetImageSet()))
            .Get();
    if (!images)
        return ink;
    const Vector2<float>& scale = number.GetScale();
    const float spacing = static_cast<float>(DollarText::GetSpacing(number.GetImageSet()));
    const bool scaled = scale.x != 1.0f || scale.y != 1.0f;
    Vector2<float> at = number.GetTopLeft();
    for (int item : number.GetDigits())
    {
        const Brantle::Graphics::Image* image = images->GetImageAt(item);
        if (!image)
            continue;
        Rect<float> dest(at.x, at.y, static_cast<float>(image->GetWidth()),
                         static_cast<float>(image->GetHeight()));
        if (scaled)
            dest = Rect<float>(std::trunc(at.x), std::trunc(at.y), std::trunc(dest.width * scale.x),
                               std::trunc(dest.height * scale.y));
        ink.push_back({image, Rect<int>(0, 0, image->GetWidth(), image->GetHeight()), dest});
        at.x += dest.width + spacing * (scaled ? scale.x : 1.0f);
    }
    return ink;
}

// Where the glyphs show ink.
Rect<float> InkBounds(const std::vector<TextFit::PlacedGlyph>& ink)
{
    Rect<float> bounds;
    TextFit::ForEachInkPixel(ink, [&](int x, int y) { TakeIn(bounds, x, y); });
    return bounds;
}

std::string NameOf(const Brantle::Object& object, const std::string& otherwise)
{
    const std::string name = object.GetName().c_str();
    return name.empty() ? otherwise : name;
}

// Where the image is drawn at location with the alignment and scale, as
// ImageSpriteObject::Draw draws it.
Rect<float> PlacedImage(const Brantle::Graphics::Image& image, Vector2<float> at, int hAlign, int vAlign,
                        const Vector2<float>& scale)
{
    float width = static_cast<float>(image.GetWidth());
    float height = static_cast<float>(image.GetHeight());
    if (scale.x != 1.0f || scale.y != 1.0f)
    {
        at = Vector2<float>(std::trunc(at.x), std::trunc(at.y));
        width = std::trunc(width * scale.x);
        height = std::trunc(height * scale.y);
    }
    at.x -= hAlign == 1 ? std::trunc(width / 2.0f) : hAlign == 2 ? width : 0.0f;
    at.y -= vAlign == 1 ? std::trunc(height / 2.0f) : vAlign == 2 ? height : 0.0f;
    return Rect<float>(at.x, at.y, width, height);
}

// Every text, number and picture the screen shows now.
std::vector<Drawn> ShownOn(Brantle::ApplicationMode& screen)
{
    std::vector<Drawn> shown;
    unsigned cursor = 0;
    for (Brantle::ObjectHandle handle = screen.FirstLiveHandle(cursor); !handle.IsInvalid();
         handle = screen.NextLiveHandle(cursor))
    {
        Brantle::Object* object = screen.GetObject(handle);
        Drawn drawn;
        if (auto* text = dynamic_cast<Brantle::TextSpriteObject*>(object))
        {
            if (!text->IsVisible() || text->GetAlpha() < 0.5f || !text->GetFont() || text->GetText().empty())
                continue;
            drawn.text = true;
            drawn.words = text->GetText();
            drawn.anchor = text->GetLocation();
            drawn.ink = TextFit::TextGlyphs(*text->GetFont(), drawn.words, drawn.anchor, text->GetHAlign(),
                                            text->GetVAlign(), text->GetWrapWidth());
            drawn.name = NameOf(*text, "text");
            drawn.depth = text->GetDepth();
        }
        else if (auto* label = dynamic_cast<MyTextSpriteObject*>(object))
        {
            if (!label->IsVisible() || label->GetClampedAlpha() < 0.5f || !label->GetFont() ||
                label->GetText().empty())
                continue;
            drawn.text = true;
            drawn.words = label->GetText();
            drawn.anchor = label->GetLocation();
            drawn.ink = TextFit::TextGlyphs(*label->GetFont(), drawn.words, drawn.anchor,
                                            label->GetHorizontalAlignment(), label->GetVerticalAlignment(),
                                            label->GetWrapWidth());
            drawn.name = NameOf(*label, "text");
            drawn.depth = label->GetDepth();
        }
        else if (auto* number = dynamic_cast<DollarText*>(object))
        {
            if (!number->IsVisible() || number->GetClampedAlpha() < 0.5f)
                continue;
            drawn.text = true;
            drawn.words = (number->HasDollarSign() ? L"$" : L"") + std::to_wstring(number->GetValue());
            drawn.anchor = number->GetLocation();
            drawn.ink = NumberInk(*number);
            drawn.name = NameOf(*number, "number");
            drawn.depth = number->GetDepth();
        }
        else if (auto* sprite = dynamic_cast<Brantle::ImageSpriteObject*>(object))
        {
            if (!sprite->IsVisible() || sprite->GetAlpha() < 0.5f || !sprite->GetImage())
                continue;
            drawn.image = sprite->GetImage();
            drawn.rect = PlacedImage(*drawn.image, sprite->GetLocation(), sprite->GetHAlign(),
                                     sprite->GetVAlign(), sprite->GetScale());
            drawn.name = NameOf(*sprite, drawn.image->GetName());
            drawn.depth = sprite->GetDepth();
        }
        else if (auto* animated = dynamic_cast<AnimatedSpriteObject*>(object))
        {
            // Confetti flies over everything for a moment.
            if (!animated->IsVisible() || animated->GetClampedAlpha() < 0.5f || !animated->GetSpriteType() ||
                !animated->GetSpriteType()->GetImageList() ||
                animated->GetSpriteType()->GetName() == "ConfettiSpriteType")
                continue;
            drawn.image = animated->GetSpriteType()->GetImageList()->GetImageAt(animated->GetCurrentFrame());
            if (!drawn.image)
                continue;
            const Rect<int> at = animated->GetAlignedIntRect(animated->GetLocation());
            drawn.rect = Rect<float>(static_cast<float>(at.x), static_cast<float>(at.y),
                                     static_cast<float>(at.width), static_cast<float>(at.height));
            drawn.name = NameOf(*animated, animated->GetSpriteType()->GetName());
            drawn.depth = animated->GetDepth();
        }
        else if (auto* button = dynamic_cast<Brantle::ButtonObject*>(object))
        {
            if (!button->IsVisible() || button->GetBounds().width <= 0.0f)
                continue;
            if (!button->IsThreeSlice() && button->GetImages() &&
                button->GetState() < button->GetImages()->GetCount())
            {
                if (auto* list = dynamic_cast<Brantle::Graphics::ImageList*>(button->GetImages()))
                    drawn.image = list->GetImageAt(button->GetState());
                else
                {
                    drawn.list = button->GetImages();
                    drawn.item = button->GetState();
                }
            }
            drawn.rect = button->GetBounds();
            drawn.name = NameOf(*button, "button");
            drawn.depth = button->GetDepth();
        }
        else
            continue;
        if (drawn.text)
            drawn.rect = InkBounds(drawn.ink);
        if (drawn.rect.width > 0.0f && drawn.rect.height > 0.0f)
            shown.push_back(drawn);
    }
    return shown;
}

// Empty when every text of the screen reads whole; otherwise one line per fault.
std::vector<std::string> Faults(const std::string& screen, const std::vector<Drawn>& shown,
                                SeeThrough& seeThrough)
{
    std::vector<std::string> faults;
    for (const Drawn& text : shown)
    {
        if (!text.text)
            continue;
        const std::string what =
            screen + ": " + text.name + " \"" + Brantle::ToUtf8(text.words) + "\" " + Describe(text.rect);
        // It stands on the smallest picture below it that shows at its anchor.
        const Drawn* box = nullptr;
        for (const Drawn& picture : shown)
            if (!picture.text && picture.depth < text.depth && !seeThrough(picture) &&
                picture.rect.Contains(text.anchor.x, text.anchor.y) &&
                Opaque(PixelAt(picture, static_cast<int>(text.anchor.x), static_cast<int>(text.anchor.y))) &&
                (!box || picture.rect.width * picture.rect.height < box->rect.width * box->rect.height))
                box = &picture;
        const std::string out = TextFit::Overflow(text.rect, box ? box->rect : FitScene);
        if (!out.empty())
            faults.push_back(what + " leaves " + (box ? box->name : "the scene") + ": " + out);
        else if (const std::string scene = TextFit::Overflow(text.rect, FitScene, 0.0f); !scene.empty())
            faults.push_back(what + " leaves the scene: " + scene);

        if (box)
        {
            // The ground under every glyph: opaque and plain, as at the text's anchor.
            const int ax = static_cast<int>(std::clamp(text.anchor.x, text.rect.x, text.rect.Right() - 1.0f));
            const int ay =
                static_cast<int>(std::clamp(text.anchor.y, text.rect.y, text.rect.Bottom() - 1.0f));
            const std::uint32_t ground = PixelAt(*box, ax, ay);
            Rect<float> off;
            Rect<float> marks;
            TextFit::ForEachInkPixel(text.ink,
                                     [&](int x, int y)
                                     {
                                         const std::uint32_t pixel = PixelAt(*box, x, y);
                                         if (!Opaque(pixel))
                                             TakeIn(off, x, y);
                                         else if (Differs(pixel, ground))
                                             TakeIn(marks, x, y);
                                     });
            if (off.width > 0.0f)
                faults.push_back(what + " runs off the edge of " + box->name + " at " + Describe(off));
            if (marks.width > 0.0f)
                faults.push_back(what + " runs over the drawing on " + box->name + " at " + Describe(marks));
        }

        std::set<std::pair<int, int>> inked;
        TextFit::ForEachInkPixel(text.ink, [&](int x, int y) { inked.emplace(x, y); });
        for (const Drawn& other : shown)
        {
            if (&other == box || &other == &text)
                continue;
            if (other.text)
            {
                bool meets = false;
                if (&other > &text)
                    TextFit::ForEachInkPixel(other.ink,
                                             [&](int x, int y) {
                                                 meets = meets || inked.count({x, y});
                                             });
                if (meets)
                    faults.push_back(what + " overlaps " + other.name + " \"" + Brantle::ToUtf8(other.words) +
                                     "\" " + Describe(other.rect));
                continue;
            }
            // Pictures behind the text's own box do not show there.
            if (seeThrough(other) || (box && other.depth <= box->depth))
                continue;
            Rect<float> covered;
            std::size_t count = 0;
            if (other.rect.Intersects(text.rect))
                for (const auto& [x, y] : inked)
                    if (Opaque(PixelAt(other, x, y)))
                    {
                        TakeIn(covered, x, y);
                        ++count;
                    }
            // A picture between the text and its box that lies under all of it is a band behind it.
            if (count == 0 || (other.depth < text.depth && count == inked.size()))
                continue;
            faults.push_back(what +
                             (other.depth >= text.depth ? " is covered by " : " runs over the edge of ") +
                             other.name + " at " + Describe(covered));
        }
    }
    return faults;
}

class DataSetEndlessTextFitTest : public EndlessTest::EndlessScreenTest
{
protected:
    void SetUp() override
    {
        EndlessScreenTest::SetUp();
        // No tips over the screens measured here.
        TutorialEventManager::Instance()->SetEnabled(false);
    }
    void TearDown() override
    {
        TutorialEventManager::Instance()->SetEnabled(true);
        EndlessScreenTest::TearDown();
    }

    // Every fault of the top screen, one failure each.
    void ExpectReadable(const std::string& screen)
    {
        ASSERT_NE(harness.Top(), nullptr);
        for (const std::string& fault : Faults(screen, ShownOn(*harness.Top()), m_seeThrough))
            ADD_FAILURE() << fault;
    }

    // The department's shift at the quota of the longest run's last shift,
    // its intro on top. The play screen stands still below the screens put over it.
    void StartShift(int department, const RunCeilings& top)
    {
        LevelManager::Instance()->SelectEndlessDepartment(department);
        ResetEndlessGame();
        EndlessGame::Instance()->SetShiftNumber(top.passedShifts);
        harness.Push(new GameMode(true));
        ASSERT_EQ(EndlessTest::Last(harness.Stack(), 2),
                  (std::vector<std::string>{"GameMode", "EndlessLevelIntroMode"}))
            << harness.Log();
    }

    SeeThrough m_seeThrough;
};

// The shift intro and the play screen's meter: the quota of the shift that
// ends the longest run, and the most a shift takes above its quota. The
// meter is the same in every department; the department whose run reaches
// the highest quota is played.
TEST_F(DataSetEndlessTextFitTest, ShiftIntroAndMeterHoldTheLargestQuotaAndOvertime)
{
    const std::vector<RunCeilings> departments = EveryDepartment();
    const auto highestQuota = std::max_element(departments.begin(), departments.end(),
                                               [](const RunCeilings& a, const RunCeilings& b)
                                               { return a.lastQuota < b.lastQuota; });
    StartShift(static_cast<int>(highestQuota - departments.begin()), *highestQuota);
    harness.StepSeconds(2.0f);
    ExpectReadable("EndlessLevelIntro");
    PopTop();
    harness.Step();
    auto* meter = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(meter, nullptr);
    const int dollars = meter->GetGoal() + GameTest::FindEndlessLargest().overtime;
    for (int i = 0; i < dollars; ++i)
        meter->OnDollarArrived();
    harness.Step(2);
    ExpectReadable("GameMode (endless)");
}

// The break room of each department with its own goodies and prices, first
// with nothing bought, then with the first goodie of every slot bought, and
// the most cash a run saves.
TEST_F(DataSetEndlessTextFitTest, BreakRoomHoldsEveryGoodieAndTheLargestCash)
{
    const std::vector<RunCeilings> departments = EveryDepartment();
    for (int department = 0; department < DepartmentType::Count; ++department)
    {
        const RunCeilings& top = departments[static_cast<std::size_t>(department)];
        StartShift(department, top);
        EndlessGame* run = EndlessGame::Instance();
        ASSERT_FALSE(run->GetSlots().empty()) << DepartmentNames[department];
        for (bool firstBought : {false, true})
        {
            for (EndlessPowerupSlot& slot : run->GetSlots())
            {
                slot.ClearPurchased();
                if (firstBought)
                    slot.PurchaseNextPowerup();
            }
            run->SetUpgradeCash(top.upgradeCash);
            harness.Push(new EndlessLevelBreakMode);
            EndlessTest::SettleBreak(harness);
            ExpectReadable(std::string(DepartmentNames[department]) + " EndlessLevelBreak" +
                           (firstBought ? " (first goodies bought)" : ""));
            PopTop();
        }
        PopTop();
        PopTop();
    }
}

TEST_F(DataSetEndlessTextFitTest, ShiftSummaryHoldsTheLargestCash)
{
    const RunCeilings top = GameTest::FindEndlessLargest();
    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(top.passedShifts);
    run->SetUpgradeCash(top.upgradeCash);
    harness.Push(new EndlessLevelSummaryMode(top.overtime));
    harness.StepSeconds(3.5f);
    ExpectReadable("EndlessLevelSummary");
}

// Both endings, with the run at the top of the table and at a lower place.
TEST_F(DataSetEndlessTextFitTest, LoseScreenHoldsTheLongestRun)
{
    const RunCeilings top = GameTest::FindEndlessLargest();
    for (bool tooManyMistakes : {false, true})
        for (int rank : {1, 2})
        {
            EndlessGame::Instance()->SetShiftNumber(top.passedShifts + 1);
            EndlessGame::Instance()->SetTotalDollars(top.total);
            harness.Push(new EndlessLevelLoseMode(tooManyMistakes, top.lastQuota, top.shiftTake,
                                                  top.passedShifts + 1, rank));
            harness.StepSeconds(5.0f);
            ExpectReadable(std::string("EndlessLevelLose (") + (tooManyMistakes ? "mistakes" : "quota") +
                           ", place " + std::to_string(rank) + ")");
            PopTop();
        }
}

// The lose screen's header names one of the career's levels at random: every
// level's name, beside every department's name, stays clear of it by a gap
// that reads as two texts; beside the widest department's name the whole
// screen stays readable with each of them.
TEST_F(DataSetEndlessTextFitTest, LoseScreenHeaderHoldsEveryLevelBesideEveryDepartment)
{
    constexpr float HeaderGap = 16.0f;
    LevelManager* manager = LevelManager::Instance();
    const int levels = manager->GetTotalLevelCount();
    ASSERT_GE(levels, 10) << "too few career levels in LevelProgression";
    const auto inkOf = [](const Brantle::TextSpriteObject& text)
    {
        return InkBounds(TextFit::TextGlyphs(*text.GetFont(), text.GetText(), text.GetLocation(),
                                             text.GetHAlign(), text.GetVAlign(), text.GetWrapWidth()));
    };
    // Each level's name in turn on the department's lose screen; check(what, name, department).
    const auto eachLevel = [&](int department, const auto& check)
    {
        manager->SelectEndlessDepartment(department);
        harness.Push(new EndlessLevelLoseMode(false, 1000, 900, 2, -1));
        harness.StepSeconds(5.0f);
        auto* nameplate = harness.FindAs<Brantle::TextSpriteObject>("NameplateText");
        auto* departmentName = harness.FindAs<Brantle::TextSpriteObject>("DepartmentText");
        ASSERT_NE(nameplate, nullptr);
        ASSERT_NE(departmentName, nullptr);
        for (int level = 1; level <= levels; ++level)
        {
            nameplate->SetText(
                GameTextManager::Instance()->GetText("nameplate.level" + std::to_string(level)));
            check(std::string(DepartmentNames[department]) + " EndlessLevelLose, level " +
                      std::to_string(level) + " \"" + Brantle::ToUtf8(nameplate->GetText()) + "\"",
                  *nameplate, *departmentName);
        }
        PopTop();
    };

    int widest = 0;
    float widestLeft = FitScene.Right();
    for (int department = 0; department < DepartmentType::Count; ++department)
        eachLevel(department,
                  [&](const std::string& what, const Brantle::TextSpriteObject& name,
                      const Brantle::TextSpriteObject& departmentName)
                  {
                      const Rect<float> nameInk = inkOf(name);
                      const Rect<float> departmentInk = inkOf(departmentName);
                      EXPECT_LE(nameInk.Right() + HeaderGap, departmentInk.x)
                          << what << " " << Describe(nameInk) << " beside \""
                          << Brantle::ToUtf8(departmentName.GetText()) << "\" " << Describe(departmentInk);
                      if (departmentInk.x < widestLeft)
                      {
                          widestLeft = departmentInk.x;
                          widest = department;
                      }
                  });
    eachLevel(widest, [&](const std::string& what, const Brantle::TextSpriteObject&,
                          const Brantle::TextSpriteObject&) { ExpectReadable(what); });
}

TEST_F(DataSetEndlessTextFitTest, HighScoresHoldTheLargestScores)
{
    const RunCeilings top = GameTest::FindEndlessLargest();
    // A player's name is kept clear of scores up to WidestScore.
    EXPECT_LE(top.total, HighScoresMode::WidestScore);
    Brantle::HighScoreTable table(Brantle::FromUtf8(DepartmentNames[DepartmentType::Fashion]));
    for (int rank = 0; rank < Brantle::HighScoreTable::MaxEntries; ++rank)
        table.Submit(Brantle::HighScoreEntry(
            top.total - rank,
            GameTextManager::Instance()->GetText(std::string(HighScoresMode::DefaultNameKeyPrefix) +
                                                 std::to_string(rank)),
            1700000000 + rank));
    harness.Push(new HighScoresMode(DepartmentType::Fashion, 1));
    harness.StepSeconds(1.5f);
    ExpectReadable("HighScores");
}

// Every tip of the data set in its box, the box on each side of its arrow:
// the words stay clear of the bulb drawn in the box, the arrow and the close
// button.
TEST_F(DataSetEndlessTextFitTest, TipsStayClearOfTheirBoxDrawings)
{
    const std::vector<std::string> named = TextFit::KeysOfDataFiles("TutorialEvents/event", "textId");
    const std::set<std::string> keys(named.begin(), named.end());
    ASSERT_GE(keys.size(), 20u);
    const struct
    {
        int corner;
        Vector2<float> point;
    } sides[] = {{TutorialEventPointer::TopLeft, {100.0f, 100.0f}},
                 {TutorialEventPointer::TopRight, {700.0f, 100.0f}},
                 {TutorialEventPointer::BottomLeft, {100.0f, 500.0f}},
                 {TutorialEventPointer::BottomRight, {700.0f, 500.0f}}};
    for (const std::string& key : keys)
        for (const auto& side : sides)
        {
            harness.Push(new GameInterruptMode(
                new TutorialEventPointer(side.point, side.corner, GameTextManager::Instance()->GetText(key)),
                Rect<float>(0.0f, 0.0f, 0.0f, 0.0f)));
            harness.Step();
            ExpectReadable("tip " + key + " (arrow " + TutorialEventPointer::ArrowAnimation(side.corner) +
                           ")");
            PopTop();
        }
}
} // namespace EndlessTextFit
