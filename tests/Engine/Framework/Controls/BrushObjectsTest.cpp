// Three- and nine-brushes and the background.
#include "Framework/Controls/BackgroundObject.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/NineBrushObject.h"
#include "Framework/Controls/ThreeBrushObject.h"

#include "Engine/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace ControlTest;
using Brantle::Graphics::Testing::CanvasCall;

namespace
{
// Inherits the canvas, screen, journal and helpers from ControlScreenTest and adds a query over
// the canvas's recorded calls.
class BrushObjectsTest : public ControlScreenTest
{
protected:
    // The top-left corners at which item i was drawn.
    std::set<std::pair<float, float>> PlacesOf(const Graphics::ImageList& list, int i) const
    {
        // A set drops repeated positions, so a tiled item is counted once per distinct place;
        // calls are matched by image pointer.
        std::set<std::pair<float, float>> places;
        for (const CanvasCall& call : canvas.calls)
            if (call.image == list.GetImageAt(i))
                places.insert({call.x, call.y});
        return places;
    }
};

TEST_F(BrushObjectsTest, ThreeBrushDrawsItsBarTintedByItsColour)
{
    // Three 10 x 8 items, used below as left cap, middle tile and right cap.
    auto bar = MakeImageList(3, 10, 8);
    struct Case
    {
        const char* what;
        Graphics::ImageList* images;
        ColorF color;
        bool visible;
        bool draws;
    } cases[] = {
        {"opaque", bar.get(), ColorF::White, true, true},
        {"half transparent in a tint", bar.get(), ColorF(1.0f, 0.5f, 0.0f, 0.5f), true, true},
        {"alpha 0", bar.get(), ColorF(1.0f, 1.0f, 1.0f, 0.0f), true, false},
        {"no images", nullptr, ColorF::White, true, false},
        {"hidden", bar.get(), ColorF::White, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Calls pile up across iterations, so each case starts from an empty record.
        canvas.calls.clear();
        // A 100-pixel bar at (20, 30) puts the left cap at x 20 and the right cap at 20 + 100 - 10
        // = 110, leaving 80 pixels between them for 8 middle tiles.
        ThreeBrushObject brush(InternedName("Bar"), 1.0f, {20, 30}, c.images, 100.0f);
        brush.SetColor(c.color);
        brush.SetVisible(c.visible);
        brush.Draw();
        // The point (50, 30) fails because the bar's bounds are given no height.
        EXPECT_FALSE(brush.Contains(50, 30)); // no height
        if (!c.draws)
        {
            EXPECT_TRUE(canvas.calls.empty());
            continue;
        }
        EXPECT_EQ(PlacesOf(*bar, 0), (std::set<std::pair<float, float>>{{20, 30}}));
        EXPECT_EQ(PlacesOf(*bar, 2), (std::set<std::pair<float, float>>{{110, 30}}));
        EXPECT_EQ(PlacesOf(*bar, 1).size(), 8u); // 80 pixels of middle in 10-pixel tiles
        // Every call, caps and tiles alike, carries the brush colour unchanged, including an alpha
        // of 0.5.
        for (const CanvasCall& call : canvas.calls)
            EXPECT_EQ(call.params.imageColor, c.color);
    }
}

TEST_F(BrushObjectsTest, NineBrushTilesItsMiddleAndFadesByItsAlpha)
{
    // Nine 10 x 10 pieces: item 4 is the middle tile and item 8 the bottom-right corner.
    auto panel = MakeImageList(9, 10, 10);
    // The tint's colour comes from the render state; the brush sets only its alpha.
    Graphics::DrawParams tinted = Graphics::GetDefaultDrawParams();
    tinted.SetImageColor(ColorF(0.25f, 0.5f, 0.75f, 1.0f));
    // The brush keeps this state's RGB and replaces only the alpha, so the calls expect (0.25,
    // 0.5, 0.75, 0.5).
    Graphics::PushRenderState(Graphics::RenderState(&canvas, tinted));

    // At 100 x 60 from (20, 30), the inner area runs from (30, 40) to (110, 80). That gives 8 x 4
    // middle tiles and puts the bottom-right corner at (110, 80).
    NineBrushObject brush(InternedName("Panel"), 1.0f, {20, 30}, 100.0f, 60.0f, panel.get());
    brush.SetAlpha(0.5f);
    brush.Draw();
    std::set<std::pair<float, float>> middle;
    for (float y = 40; y < 80; y += 10)
        for (float x = 30; x < 110; x += 10)
            middle.insert({x, y});
    EXPECT_EQ(PlacesOf(*panel, 4), middle); // 80 x 40 in 10 x 10 tiles
    EXPECT_EQ(PlacesOf(*panel, 8), (std::set<std::pair<float, float>>{{110, 80}}));
    for (const CanvasCall& call : canvas.calls)
        EXPECT_EQ(call.params.imageColor, ColorF(0.25f, 0.5f, 0.75f, 0.5f));

    canvas.calls.clear();
    // Both alpha 0 and a null image list draw nothing.
    brush.SetAlpha(0.0f);
    brush.Draw();
    NineBrushObject bare(InternedName("Bare"), 1.0f, {0, 0}, 100.0f, 60.0f, nullptr);
    bare.Draw();
    EXPECT_TRUE(canvas.calls.empty());
    // Pops the state pushed above so the tint does not outlive the test.
    Graphics::PopRenderState();
}

TEST_F(BrushObjectsTest, BackgroundBlocksInputBelowItsLayer)
{
    auto panel = MakeImageList(9, 10, 10);
    auto states = MakeImageList(4, 40, 20);
    const auto addButton = [&](const char* name, float depth, float x)
    {
        auto* button = Add(new ButtonObject(InternedName(name), depth, {x, 50}, states.get(), 0.0f, nullptr,
                                            nullptr, ColorF::Black));
        return button;
    };
    // Below sits at depth 5 under the dialog's depth 10 and owns key 13; Above, at depth 11, sits
    // over the dialog.
    ButtonObject* below = addButton("Below", 5.0f, 0);
    below->SetKeyCode(13);
    auto* background =
        Add(new BackgroundObject(InternedName("Dialog"), 10.0f, {100, 0}, panel.get(), 200, 200));
    addButton("Above", 11.0f, 150);
    screen.Update(0.02f);
    // Clearing the journal keeps setup messages out of the expectations below.
    journal.lines.clear();

    const auto click = [&](int x)
    {
        screen.MouseMove(x, 60);
        screen.MouseDown(MouseButton::Left, x, 60);
        screen.MouseUp(MouseButton::Left, x, 60);
    };
    click(10); // outside the background's rectangle, still blocked
    // The background reports key 13 as handled, yet the Below button sends no click: keys for
    // objects under its layer are swallowed.
    EXPECT_EQ(screen.KeyDown(13), MessageResult::Handled);
    EXPECT_EQ(screen.KeyUp(13), MessageResult::Handled);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // x 160 falls inside Above's span of 150 to 190, and that button lies above the background's
    // layer.
    click(160);
    EXPECT_EQ(Messages(), std::vector<std::string>{"screen:ButtonClick:Above"});

    // The focus object gets keys before the background.
    journal.lines.clear();
    // With the focus on Below, its key code fires despite the background above it.
    screen.SetFocus(below);
    screen.KeyDown(13);
    EXPECT_EQ(Messages(), std::vector<std::string>{"screen:ButtonClick:Below"});

    // Hidden, it lets everything through.
    journal.lines.clear();
    screen.SetFocus(nullptr);
    background->SetVisible(false);
    click(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"screen:ButtonClick:Below"});

    canvas.calls.clear();
    // Hidden, the background draws nothing; once visible again, its top-left piece lands on its
    // corner (100, 0).
    background->Draw();
    EXPECT_TRUE(canvas.calls.empty());
    background->SetVisible(true);
    background->Draw();
    EXPECT_EQ(PlacesOf(*panel, 0), (std::set<std::pair<float, float>>{{100, 0}}));
}
} // namespace
