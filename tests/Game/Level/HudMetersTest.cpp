// The approval meter, the dollar meter and the digit texts over the real data
// set: what they draw (recorded), the goal celebrations and their sounds, the
// endless overtime counter.
#include "Game/PlayHarness.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/DollarText.h"
#include "Level/LevelManager.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using Brantle::Graphics::ImageList;
using Brantle::Graphics::Testing::RecordingCanvas;
using GameTest::PlayHarness;

namespace
{
// Each test gets a fresh harness and a recording canvas that stays installed as the current render
// target for the test's whole life, so every Draw call in a test body lands in canvas.calls.
class HudMetersTest : public ::testing::Test
{
protected:
    HudMetersTest()
    {
        // Members are built before this body runs, so the canvas already exists here; the matching
        // pop in the destructor keeps the render-state stack balanced from one test to the next.
        Brantle::Graphics::PushRenderState(
            Brantle::Graphics::RenderState(&canvas, Brantle::Graphics::GetDefaultDrawParams()));
    }
    ~HudMetersTest() override { Brantle::Graphics::PopRenderState(); }

    static ImageList* Images(const char* name) { return Brantle::ResourcePtr<ImageList>(name).Get(); }
    int Playing(const std::string& name) { return static_cast<int>(harness.SoundsNamed(name).size()); }
    // After two seconds of game time, sounds started earlier are no longer counted: the career
    // tube test sees SFX_GoalComplete at 0 after this, then at 1 again later.
    void ClearSounds() { harness.StepSeconds(2.0f); }

    // Adds an object to the top screen, which owns it.
    template <class T> T* Add(T* object)
    {
        harness.Top()->AddObject(object);
        return object;
    }

    PlayHarness harness;
    RecordingCanvas canvas{Brantle::Graphics::Testing::Quads};
};

TEST_F(HudMetersTest, ApprovalMeterRevealsWholeThumbsOnly)
{
    ImageList* images = Images("ApprovalMeterImages");
    ASSERT_NE(images, nullptr);
    struct Case
    {
        float approval;
        int background;
        int width; // 0: the thumb row is not drawn
    };
    // Only whole thumbs show: 0.99 draws nothing beyond the background, just as 0 does, and 4.99
    // crops short of the full 124; only the full 5.0 switches the background to image 1.
    const Case cases[] = {{0.0f, 0, 0}, {0.99f, 0, 0}, {1.0f, 0, 31}, {4.99f, 0, 91}, {5.0f, 1, 124}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.approval);
        ApprovalMeter meter(5.0f);
        meter.SetLocation(Vector2<float>(17.0f, 548.0f));
        meter.AddApproval(c.approval);
        canvas.calls.clear();
        meter.Draw();
        // The background is one call; a second call, for the thumb row, appears only when at least
        // one whole thumb is shown.
        ASSERT_EQ(canvas.calls.size(), c.width ? 2u : 1u);
        EXPECT_EQ(canvas.calls[0].image, images->GetImageAt(c.background));
        EXPECT_EQ(canvas.calls[0].x, 17.0f);
        EXPECT_EQ(canvas.calls[0].y, 548.0f);
        if (c.width)
        {
            EXPECT_EQ(canvas.calls[1].image, images->GetImageAt(2));
            // The thumb row is cut from its left edge to the case's width, so thumbs reveal left
            // to right; the crop height is taken from image 1.
            EXPECT_EQ(canvas.calls[1].params.sourceRect, Rect<int>(0, 0, c.width, images->GetHeight(1)));
        }
    }

    // Stops at the maximum, spends down to 0, and a value below 0 draws no thumb.
    ApprovalMeter meter(5.0f);
    meter.AddApproval(7.0f);
    EXPECT_EQ(meter.GetApproval(), 5.0f);
    // 5 − 3 − 2.5 would be −0.5; the second spend stops at 0, as the next check shows.
    meter.SpendApproval(3.0f);
    meter.SpendApproval(2.5f);
    EXPECT_EQ(meter.GetApproval(), 0.0f);
    meter.AddApproval(-2.0f);
    EXPECT_EQ(meter.GetShownThumbs(), 0);
    canvas.calls.clear();
    meter.Draw();
    EXPECT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(meter.GetThumbPosition(), Vector2<float>(21.0f, 6.0f));
}

TEST_F(HudMetersTest, DollarTextMeasuresAndDrawsItsGlyphs)
{
    ImageList* fancy = Images("DollarTextFancyImages");
    ASSERT_NE(fancy, nullptr);
    // Value 1005 with the sign flag set yields the sign item followed by one item per decimal
    // digit, most significant first; each item is also the index of its image in the fancy list.
    DollarText text(1.0f, 1005, 2, true);
    const std::deque<int> glyphs{DollarText::DollarSignItem, 1, 0, 0, 5};
    EXPECT_EQ(text.GetDigits(), glyphs);
    int sum = 0;
    for (int item : glyphs)
        sum += fancy->GetWidth(item);
    // Neighbouring glyphs overlap by 7 pixels: five glyphs have four joins, so the width is the
    // plain sum of glyph widths minus 4 × 7 = 28.
    EXPECT_EQ(text.GetWidth(), static_cast<float>(sum - 28));

    text.SetLocation(Vector2<float>(100.0f, 50.0f));
    canvas.calls.clear();
    text.Draw();
    ASSERT_EQ(canvas.calls.size(), 5u);
    float x = 100.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        EXPECT_EQ(canvas.calls[i].operation, "Image");
        EXPECT_EQ(canvas.calls[i].image, fancy->GetImageAt(glyphs[i]));
        EXPECT_EQ(canvas.calls[i].x, x);
        x += static_cast<float>(fancy->GetWidth(glyphs[i]) - 7);
    }

    // Scaled: every glyph stretched, the overlap scaled too.
    text.SetScale(Vector2<float>(2.0f, 1.5f));
    // At an x-scale of 2 both the glyph widths and the overlap double: 2 × sum − 4 × 14.
    EXPECT_EQ(text.GetWidth(), static_cast<float>(2 * sum - 56));
    canvas.calls.clear();
    text.Draw();
    ASSERT_EQ(canvas.calls.size(), 5u);
    EXPECT_EQ(canvas.calls[0].operation, "StretchedImage");
    // Scaled glyphs switch to stretched draws; the width is an exact doubling, but the height is
    // truncated to a whole pixel after multiplying by 1.5.
    EXPECT_EQ(canvas.calls[0].rect,
              Rect<float>(100.0f, 50.0f, static_cast<float>(2 * fancy->GetWidth(10)),
                          static_cast<float>(static_cast<int>(fancy->GetHeight(10) * 1.5f))));
    EXPECT_EQ(canvas.calls[1].rect.x, 100.0f + 2 * fancy->GetWidth(10) - 14);

    // 0 with a sign, and a negative value shown as 0.
    DollarText zero(1.0f, -40, 0, true);
    EXPECT_EQ(zero.GetDigits(), (std::deque<int>{DollarText::DollarSignItem, 0}));
    zero.SetValue(0);
    EXPECT_EQ(zero.GetValue(), 0);
}

TEST_F(HudMetersTest, TextSpriteSizesToItsText)
{
    auto* font = Brantle::ResourcePtr<Brantle::Graphics::Font>("Futura10").Get();
    auto* small = Brantle::ResourcePtr<Brantle::Graphics::Font>("TwCen9").Get();
    ASSERT_NE(font, nullptr);
    ASSERT_NE(small, nullptr);
    MyTextSpriteObject text(1.0f, Vector2<float>(38.0f, 49.0f), L"$120", font, Brantle::ColorF(1, 0, 0, 1));
    // Width and height come from the font's measurements of the current text, and the width is
    // recomputed when the text or the font changes, as the next checks trace.
    EXPECT_EQ(text.GetWidth(), static_cast<float>(font->GetTextWidth(L"$120")));
    EXPECT_EQ(text.GetHeight(), static_cast<float>(font->GetLineHeight()));
    text.SetText(L"$1");
    EXPECT_EQ(text.GetWidth(), static_cast<float>(font->GetTextWidth(L"$1")));
    text.SetFont(small);
    EXPECT_EQ(text.GetWidth(), static_cast<float>(small->GetTextWidth(L"$1")));
    text.SetAlignment(1, 1);
    canvas.calls.clear();
    text.Draw();
    // Centred on its location: the first glyph starts left of it.
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_LT(canvas.calls[0].x, 38.0f);
}

TEST_F(HudMetersTest, CareerTubeCelebratesGoalThenExpertGoal)
{
    // Career mode with the progression loaded; the meter below has a goal of 100 and an expert
    // goal of 150.
    LevelManager::Instance()->LoadProgression();
    LevelManager::Instance()->StartCareer();
    auto* meter = Add(new DollarMeter(100, 150));
    meter->SetLocation(Vector2<float>(6.0f, 45.0f));
    ImageList* images = Images("DollarMeterImages");
    ASSERT_NE(images, nullptr);
    // Redraws the meter and returns the first recorded image, the tube, or null when nothing was
    // drawn; canvas.calls keeps that draw for the checks that follow.
    const auto drawnTube = [&]
    {
        canvas.calls.clear();
        meter->Draw();
        return canvas.calls.empty() ? nullptr : canvas.calls[0].image;
    };

    for (int i = 0; i < 99; ++i)
        meter->OnDollarArrived();
    EXPECT_EQ(meter->GetCountText()->GetText(), L"$99");
    EXPECT_EQ(Playing("SFX_NormalScoreAchieved"), 0);
    meter->OnDollarArrived();
    EXPECT_EQ(Playing("SFX_NormalScoreAchieved"), 1);
    EXPECT_EQ(Playing("SFX_GoalComplete"), 1);
    EXPECT_EQ(meter->GetFillFraction(), 1.0f);
    EXPECT_EQ(drawnTube(), images->GetImageAt(DollarMeter::NormalTube));
    // Drawn: tube, fill (all of it), overlay.
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[1].params.sourceRect.height, images->GetHeight(DollarMeter::Fill));

    ClearSounds();
    // The 101st dollar switches to the expert tube and the fill restarts from the goal: 1 of 150 −
    // 100 = 50, so the fraction is 1/50 and the fill crop height is the fill image height divided
    // by 50, truncated to an int.
    meter->OnDollarArrived();
    EXPECT_EQ(drawnTube(), images->GetImageAt(DollarMeter::ExpertTube));
    EXPECT_FLOAT_EQ(meter->GetFillFraction(), 1.0f / 50.0f);
    EXPECT_EQ(canvas.calls[1].params.sourceRect.height,
              static_cast<int>(images->GetHeight(DollarMeter::Fill) / 50.0f));
    EXPECT_EQ(meter->GetGoalLabel()->GetText(), L"SUPER GOAL");
    EXPECT_EQ(meter->GetGoalAmountText()->GetText(), L"$150");
    EXPECT_TRUE(meter->GetTopSprite()->IsAnimationPlaying("goalAchieved"));
    EXPECT_EQ(Playing("SFX_GoalComplete"), 0);

    const std::size_t parts = meter->GetChildren().size();
    for (int i = 101; i < 149; ++i)
        meter->OnDollarArrived();
    EXPECT_EQ(meter->GetChildren().size(), parts);
    meter->OnDollarArrived();
    // The super-quota burst joins the meter's parts and stays.
    EXPECT_EQ(meter->GetChildren().size(), parts + 1);
    EXPECT_EQ(Playing("SFX_ExpertScoreAchieved"), 1);
    EXPECT_EQ(Playing("SFX_GoalComplete"), 1);
    EXPECT_TRUE(meter->GetTopSprite()->IsAnimationPlaying("expertGoalAchieved"));
    EXPECT_EQ(meter->GetDollarTarget(), Vector2<float>(44.0f, 75.0f));

    // The arrival effect stays up until a second after the last dollar.
    EXPECT_TRUE(meter->GetIncreaseEffect()->IsVisible());
    // The last dollar arrived just before; 0.9 s later the effect still shows, and by 1.1 s it is
    // hidden.
    harness.StepSeconds(0.9f);
    EXPECT_TRUE(meter->GetIncreaseEffect()->IsVisible());
    harness.StepSeconds(0.2f);
    EXPECT_FALSE(meter->GetIncreaseEffect()->IsVisible());
}

TEST_F(HudMetersTest, WithoutAnExpertGoalTheGoalPlaysOvertimeAndTheTubeStays)
{
    LevelManager::Instance()->StartCareer();
    auto* meter = Add(new DollarMeter(10, 10));
    for (int i = 0; i < 10; ++i)
        meter->OnDollarArrived();
    // With an expert goal equal to the goal, reaching it plays the overtime quota sound in place
    // of the normal-score sound.
    EXPECT_EQ(Playing("SFX_OvertimeQuotaAchieved"), 1);
    EXPECT_EQ(Playing("SFX_GoalComplete"), 1);
    EXPECT_EQ(Playing("SFX_NormalScoreAchieved"), 0);
    // One dollar past the goal still leaves the meter not over goal and the label on the sales
    // goal.
    meter->OnDollarArrived();
    EXPECT_FALSE(meter->IsOverGoal());
    EXPECT_EQ(meter->GetGoalLabel()->GetText(), L"SALES GOAL");

    // A goal of 0 is a full tube from the start.
    auto* empty = Add(new DollarMeter(0, -1));
    EXPECT_EQ(empty->GetFillFraction(), 1.0f);
}

TEST_F(HudMetersTest, EndlessCountStopsAtTheQuotaAndOvertimeCountsOn)
{
    LevelManager::Instance()->LoadProgression();
    LevelManager::Instance()->StartEndless();
    auto* meter = Add(new DollarMeter(5, -1));
    meter->SetLocation(Vector2<float>(-2.0f, 45.0f));
    ASSERT_NE(meter->GetOvertimeText(), nullptr);
    EXPECT_FALSE(meter->GetOvertimeText()->IsVisible());
    // Before the quota, arriving dollars are aimed at (44, 141); once it is met the target moves
    // to (39, 85), and 39 is also the x on which the overtime text is centred at the end of this
    // test.
    EXPECT_EQ(meter->GetDollarTarget(), Vector2<float>(44.0f, 141.0f));
    for (int i = 0; i < 5; ++i)
        meter->OnDollarArrived();
    EXPECT_TRUE(meter->GetOvertimeText()->IsVisible());
    EXPECT_EQ(meter->GetOvertimeText()->GetValue(), 0);
    EXPECT_EQ(Playing("SFX_OvertimeQuotaAchieved"), 1);
    EXPECT_TRUE(meter->GetTopSprite()->IsAnimationPlaying("endless-goalAchieved"));
    EXPECT_EQ(meter->GetDollarTarget(), Vector2<float>(39.0f, 85.0f));
    for (int i = 0; i < 7; ++i)
        meter->OnDollarArrived();
    // The main count freezes at the quota: after twelve dollars it still reads $5, and the seven
    // extra go to the overtime text, which carries its own sign glyph and is drawn unscaled.
    EXPECT_EQ(meter->GetCountText()->GetText(), L"$5");
    EXPECT_EQ(meter->GetOvertimeText()->GetValue(), 7);
    EXPECT_EQ(meter->GetOvertimeText()->GetDigits().front(), DollarText::DollarSignItem);
    EXPECT_EQ(meter->GetOvertimeText()->GetScale(), Vector2<float>(1.0f, 1.0f));

    // Four figures and more shrink onto the badge's face, centred where the small ones stand.
    for (int i = 0; i < 1000; ++i)
        meter->OnDollarArrived();
    const DollarText* overtime = meter->GetOvertimeText();
    // 5 + 7 + 1000 = 1012 dollars in, so overtime is 1012 − 5 = 1007, a four-figure value.
    EXPECT_EQ(overtime->GetValue(), 1007);
    EXPECT_LT(overtime->GetScale().x, 1.0f);
    EXPECT_EQ(overtime->GetScale().x, overtime->GetScale().y);
    EXPECT_LE(overtime->GetWidth(), DollarMeter::OvertimeWidth + 0.01f);
    EXPECT_GE(overtime->GetWidth(), DollarMeter::OvertimeWidth - 1.0f);
    EXPECT_NEAR(overtime->GetTopLeft().x + overtime->GetWidth() / 2.0f, 39.0f, 1.0f);
}
TEST_F(HudMetersTest, GoalEventFiresOnEveryDollarFromTheGoal)
{
    TutorialEventManager* tutorial = TutorialEventManager::Instance();
    Brantle::Testing::MemoryStream settings("<GameSettings><TutorialEvents>"
                                            "<event name=\"GoalReached\" firstLevel=\"1\" lastLevel=\"1\"/>"
                                            "<event name=\"EndlessQuotaReached\" endlessMode=\"1\"/>"
                                            "</TutorialEvents></GameSettings>");
    XmlReader reader(&settings, L"Settings.xml");
    tutorial->LoadEvents(reader, reader.GetRootNode());
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    struct Case
    {
        bool endless;
        int event;
        Vector2<float> offset; // of the pointed point from the meter
    };
    const Case cases[] = {
        {false, TutorialEventType::GoalReached, {65.0f, 59.0f}},
        {true, TutorialEventType::EndlessQuotaReached, {73.0f, 126.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.endless ? "endless" : "career");
        if (c.endless)
            manager->StartEndless();
        else
        {
            manager->StartCareer();
            manager->SetCurrentLevel(0, 0);
        }
        // Seen flags, the queue and the active flag are reset per case so nothing from the career
        // case carries into the endless one.
        tutorial->ResetSeenFlags();
        tutorial->ClearQueue();
        tutorial->SetActive(true);
        // Both modes use a goal of 3; the career meter gets an expert goal of 10, the endless one
        // −1.
        auto* meter = Add(new DollarMeter(3, c.endless ? -1 : 10));
        meter->SetLocation(Vector2<float>(100.0f, 50.0f));
        meter->OnDollarArrived();
        meter->OnDollarArrived();
        EXPECT_TRUE(tutorial->GetQueue().empty());
        // The goal's dollar comes while no tutorial may show; a later one brings it.
        tutorial->SetActive(false);
        meter->OnDollarArrived();
        tutorial->SetActive(true);
        EXPECT_TRUE(tutorial->GetQueue().empty());
        meter->OnDollarArrived();
        // The fourth dollar, past the goal with tutorials active, queues exactly one event of the
        // mode's type.
        ASSERT_EQ(tutorial->GetQueue().size(), 1u);
        EXPECT_EQ(tutorial->GetQueue().back().type, c.event);
        // The event points at the meter's location plus a mode-dependent offset: (65, 59) in
        // career, (73, 126) in endless.
        EXPECT_EQ(tutorial->GetQueue().back().point, Vector2<float>(100.0f, 50.0f) + c.offset);
        tutorial->ClearQueue();
        // Remove, then Step so this meter is gone before the next case adds its own.
        meter->Remove();
        harness.Step();
    }
}
} // namespace
