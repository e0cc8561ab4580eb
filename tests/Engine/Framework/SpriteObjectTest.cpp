/*
 * Tests image and text sprites that draw onto a recording canvas pushed as the current render
 * state. At scale 1 an image sprite draws a plain Image at its location. Any other scale draws a
 * StretchedImage whose position is truncated toward zero and whose size is the image size times
 * the scale, truncated. Alignment uses the source rectangle's size. Hidden sprites, and sprites
 * without an image or font, draw nothing. Text draws one canvas call per character and can wrap.
 * Named sprites can be found on a screen, which draws them by depth.
 */
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"

#include "Engine/Framework/FakeObjects.h"
#include "Engine/Graphics/CanvasFakes.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/Image.h"
#include "Graphics/RenderState.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics::Testing;
using Brantle::Graphics::Image;
using FrameworkTest::FakeScreen;
using FrameworkTest::Journal;

namespace
{
// Sprites draw on the current render state's canvas: a recording one here.
class SpriteObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp pushes and TearDown pops, so every test runs on the recording canvas and leaves
        // the render-state stack as it found it.
        Graphics::PushRenderState(Graphics::RenderState(&m_canvas, Graphics::GetDefaultDrawParams()));
    }
    void TearDown() override { Graphics::PopRenderState(); }

    RecordingCanvas m_canvas{Quads};
};

TEST_F(SpriteObjectTest, ImageSpritesStretchByTheirScale)
{
    Image image("picture", 64, 32);
    struct Case
    {
        Vector2<float> location;
        Vector2<float> scale;
        const char* operation;
        Rect<float> rect; // the stretched destination
    } cases[] = {
        {{10, 20}, {1, 1}, "Image", {}},
        {{10, 20}, {2, 0.5f}, "StretchedImage", {10, 20, 128, 16}},
        {{10.7f, 20.9f}, {1.5f, 1.5f}, "StretchedImage", {10, 20, 96, 48}},
        {{-3.5f, 0}, {0.33f, 1}, "StretchedImage", {-3, 0, 21, 32}},
        {{10, 20}, {1, 0}, "StretchedImage", {10, 20, 64, 0}},
    };
    for (const Case& c : cases)
    {
        m_canvas.calls.clear();
        ImageSpriteObject sprite(InternedName("Picture"), 1.0f, c.location, &image);
        sprite.SetScale(c.scale);
        sprite.Draw();
        ASSERT_EQ(m_canvas.calls.size(), 1u);
        const CanvasCall& call = m_canvas.calls[0];
        EXPECT_EQ(call.operation, c.operation);
        EXPECT_EQ(call.image, &image);
        if (std::string(c.operation) == "Image")
            EXPECT_EQ((Vector2<float>(call.x, call.y)), c.location);
        else
            EXPECT_EQ(call.rect, c.rect) << c.scale.x << " x " << c.scale.y;
    }
}

TEST_F(SpriteObjectTest, ImageSpritesUseTheirSourceRectColourAndAlignment)
{
    Image image("picture", 64, 32);
    ImageSpriteObject sprite(2.0f, Vector2<float>(100, 50), &image);
    sprite.SetSourceRect(Rect<int>(8, 4, 10, 6));
    sprite.SetColor(ColorF(1.0f, 0.5f, 0.25f, 0.5f));
    sprite.SetHAlign(1);
    sprite.SetVAlign(2);
    sprite.Draw();
    // Aligned by the source rectangle's size: centred on x, ending at y.
    ASSERT_EQ(m_canvas.calls.size(), 1u);
    // The source rectangle is 10×6. HAlign 1 centres it, 100 - 10/2 = 95, and VAlign 2 ends it at
    // the location, 50 - 6 = 44. The tint colour carries the alpha.
    EXPECT_EQ(m_canvas.calls[0].x, 95);
    EXPECT_EQ(m_canvas.calls[0].y, 44);
    const Graphics::DrawParams& params = m_canvas.calls[0].params;
    EXPECT_TRUE(params.flags & Graphics::DrawParams::UseSourceRect);
    EXPECT_EQ(params.sourceRect, Rect<int>(8, 4, 10, 6));
    EXPECT_EQ(params.imageColor, ColorF(1.0f, 0.5f, 0.25f, 0.5f)) << "half transparent through the tint";

    // Scaled, the size still comes from the whole image and the part is stretched into it.
    sprite.SetHAlign(0);
    sprite.SetVAlign(0);
    // With alignment 0 at scale 2, the 64×32 image becomes 128×64 at 100, 50, and the source
    // rectangle is still passed to the canvas.
    sprite.SetScale(Vector2<float>(2, 2));
    sprite.Draw();
    ASSERT_EQ(m_canvas.calls.size(), 2u);
    EXPECT_EQ(m_canvas.calls[1].operation, "StretchedImage");
    EXPECT_EQ(m_canvas.calls[1].rect, Rect<float>(100, 50, 128, 64));
    EXPECT_EQ(m_canvas.calls[1].params.sourceRect, Rect<int>(8, 4, 10, 6));
}

TEST_F(SpriteObjectTest, HiddenOrEmptySpritesDrawNothing)
{
    Image image("picture", 8, 8);
    FakeFont font;
    ImageSpriteObject hidden(InternedName("Hidden"), 0.0f, Vector2<float>(), &image);
    hidden.SetVisible(false);
    ImageSpriteObject noImage(InternedName("Empty"), 0.0f, Vector2<float>(), nullptr);
    TextSpriteObject hiddenText(0.0f, Vector2<float>(), L"Hello", &font, ColorF::White, 0.0f);
    hiddenText.SetVisible(false);
    TextSpriteObject noFont(0.0f, Vector2<float>(), L"Hello", nullptr, ColorF::White, 0.0f);
    for (SpriteObject* sprite : std::initializer_list<SpriteObject*>{&hidden, &noImage, &hiddenText, &noFont})
        sprite->Draw();
    EXPECT_TRUE(m_canvas.calls.empty());

    hidden.SetVisible(true);
    hidden.Draw();
    EXPECT_EQ(m_canvas.calls.size(), 1u);
}

TEST_F(SpriteObjectTest, TextSpritesDrawOneLineOrWrapWithinTheirWidth)
{
    // A line advances by the font height of 12 plus 2, as the wrapped case shows. With wrap width
    // 0, all 48 characters stay on one line, and the last one is at x = 5 + 10 × 47.
    FakeFont font(12); // every character 10 wide
    const std::wstring text = L"one two three four five six seven eight nine ten";
    TextSpriteObject line(InternedName("Line"), 1.0f, Vector2<float>(5, 7), text, &font, ColorF::Red, 0.0f);
    line.Draw();
    ASSERT_EQ(m_canvas.calls.size(), text.size());
    for (const CanvasCall& call : m_canvas.calls)
    {
        EXPECT_EQ(call.y, 7) << "one line however long";
        EXPECT_EQ(call.params.imageColor, ColorF::Red) << "glyphs tinted with the text colour";
    }
    EXPECT_EQ(m_canvas.calls.back().x, 5 + 10 * static_cast<float>(text.size() - 1));

    m_canvas.calls.clear();
    TextSpriteObject wrapped(InternedName("Wrapped"), 1.0f, Vector2<float>(5, 7), text, &font, ColorF::Red,
                             200.0f);
    EXPECT_EQ(wrapped.GetWrapWidth(), 200.0f);
    wrapped.Draw();
    float lastY = 7;
    for (const CanvasCall& call : m_canvas.calls)
    {
        EXPECT_GE(call.x, 5);
        EXPECT_LE(call.x + 10, 5 + 200) << "within 200 pixels";
        lastY = call.y;
    }
    // At 20 characters a line, the text wraps to "one two three four", "five six seven eight" and
    // "nine ten".
    EXPECT_EQ(lastY, 7 + 2 * (12 + 2)) << "three lines of 20 characters at most";

    // Centred on its location; the text can change.
    m_canvas.calls.clear();
    line.SetHAlign(1);
    line.SetVAlign(1);
    line.SetText(L"abcd");
    line.Draw();
    ASSERT_EQ(m_canvas.calls.size(), 4u);
    // "abcd" is 40 wide and 12 high, so centring moves it back by 20 and up by 6.
    EXPECT_EQ(m_canvas.calls[0].x, 5 - 20);
    EXPECT_EQ(m_canvas.calls[0].y, 7 - 6);
}

TEST_F(SpriteObjectTest, OnlyNamedSpritesCanBeFoundAndTheyDrawByDepth)
{
    Journal journal;
    FakeScreen screen(journal);
    Image image("picture", 8, 8);
    FakeFont font;
    auto* title = new TextSpriteObject(InternedName("Title"), 5.0f, Vector2<float>(0, 0), L"T", &font,
                                       ColorF::White, 0.0f);
    auto* back = new ImageSpriteObject(InternedName("Backdrop"), 1.0f, Vector2<float>(0, 0), &image);
    auto* anonymous = new ImageSpriteObject(3.0f, Vector2<float>(0, 0), &image);
    screen.AddObject(title);
    screen.AddObject(back);
    screen.AddObject(anonymous);
    // Sprites have an empty type name, and one built without a name has an empty name. The unnamed
    // sprite cannot be found, and name look-up ignores case and checks the class.
    EXPECT_EQ(title->GetTypeName(), InternedName());
    EXPECT_EQ(anonymous->GetName(), InternedName());
    {
        CurrentModeScope scope(&screen);
        EXPECT_EQ(ObjectPtr<TextSpriteObject>(InternedName("title")).Get(), title);
        EXPECT_EQ(ObjectPtr<ImageSpriteObject>(InternedName("Backdrop")).Get(), back);
        EXPECT_TRUE(ObjectPtr<ImageSpriteObject>(InternedName("Title")).IsNull()) << "another class";
        EXPECT_TRUE(ObjectPtr<ImageSpriteObject>(InternedName()).IsNull()) << "the unnamed sprite";
    }

    // The sort happens at Update: backdrop at depth 1, the anonymous sprite at 3, and the title at
    // 5, whose glyph comes from the font sheet and is drawn last.
    screen.Update(0.02f);
    screen.Draw();
    ASSERT_EQ(m_canvas.calls.size(), 3u);
    EXPECT_EQ(m_canvas.calls[0].image, &image);
    EXPECT_EQ(m_canvas.calls[1].image, &image);
    EXPECT_EQ(m_canvas.calls[2].image, font.GetSheet()) << "the title, deepest, last";
}
} // namespace
