/*
 * Implements the text field's layout, editing and drawing. Every edit works on a copy of the text
 * and caret, is checked by WithinLimits, and is committed only through SetText. SetText also
 * recomputes the caret's pixel position from glyph advances and the sideways scroll that keeps the
 * caret inside the text area. KeyDown handles the editing keys and swallows the typing keys, while
 * the characters themselves arrive through TextInput, filtered by CanType. The caret blinks by
 * animating a two-image list, the caret and an empty image, driven by the time Update accumulates.
 */
#include "Framework/Controls/TextEditObject.h"

#include "Platform/VirtualKeys.h"

#include "Base/EngineError.h"
#include "Framework/Controls/ControlImages.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"
#include "Platform/KeyboardState.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Brantle
{
namespace
{
// There are two frames, caret and empty, at 2 per second, so each phase lasts 0.5 s.
constexpr float CaretFramesPerSecond = 2.0f;

float ItemWidth(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetWidth(i));
}

float ItemHeight(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetHeight(i));
}

// Keys that type a character on some layout: letters, digits, the space
// bar, the keypad's digits and operators and the punctuation keys.
bool IsCharacterKey(int virtualKey)
{
    return (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9') ||
           virtualKey == VK_SPACE || (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_DIVIDE) ||
           (virtualKey >= VK_OEM_1 && virtualKey <= VK_OEM_3) ||
           (virtualKey >= VK_OEM_4 && virtualKey <= 0xDF) || virtualKey == VK_OEM_102;
}

// The characters every font can hold: image fonts have codes below 256 only.
bool IsPrintableLatin1(wchar_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}
} // namespace

TextEditObject::TextEditObject(InternedName name, float depth, const Vector2<float>& location,
                               Graphics::IImageList* fieldImages, Graphics::Image* caretImage, float width,
                               Graphics::Font* font, const ColorF& color)
    : ControlObject(name, depth), m_fieldImages(fieldImages)
{
    // The images are checked before any item size below is read. The font is checked next, because
    // the height depends on its line height.
    ControlImages::RequireImages(fieldImages, "TextEditObject", name);
    if (!font)
        throw engine_error(__FILE__, __LINE__,
                           std::string("TextEditObject \"") + name.c_str() + "\" has no font.");
    SetColor(color);
    SetFont(font);
    // The text starts after item 3's width and below item 0's height; the text area also leaves
    // out item 5's width on the right.
    m_textOrigin = Vector2<float>(ItemWidth(fieldImages, 3), ItemHeight(fieldImages, 0));
    m_textAreaWidth = width - (ItemWidth(fieldImages, 3) + ItemWidth(fieldImages, 5));

    const float lineHeight = static_cast<float>(font->GetLineHeight());
    const float rowHeight = ItemHeight(fieldImages, 3);
    if (rowHeight > 0.0f)
    {
        while (lineHeight > m_interiorHeight)
            m_interiorHeight += rowHeight;
    }
    else
    {
        // A middle row without height could never hold a line.
        m_interiorHeight = lineHeight;
    }
    SetBounds(Rect<float>(location.x, location.y, width,
                          ItemHeight(fieldImages, 0) + m_interiorHeight + ItemHeight(fieldImages, 6)));

    m_caretPos = m_textOrigin;
    // Item 0 is the shared caret image and item 1 an empty image the list owns. Looping between
    // the two makes the blink.
    m_caretImages.AddSharedImage(caretImage);
    m_caretImages.AddImage(std::make_unique<Graphics::Image>("", 0, 0));
    m_caretAnimation.list = &m_caretImages;
    m_caretAnimation.flags = Graphics::ImageListAnimation::Loop;
    m_caretAnimation.framesPerSecond = CaretFramesPerSecond;
}

TextEditObject::~TextEditObject() = default;

InternedName TextEditObject::ChangeMessageName()
{
    static const InternedName name("TextEditChange");
    return name;
}

void TextEditObject::SetText(const std::wstring& text)
{
    // A negative limit means none. A text over the limit is cut, not refused.
    if (m_maxCharacters >= 0 && text.size() > static_cast<std::size_t>(m_maxCharacters))
        m_text = text.substr(0, static_cast<std::size_t>(m_maxCharacters));
    else
        m_text = text;
    const int length = static_cast<int>(m_text.size());
    // Clamped so that a shorter text never leaves the caret past its end.
    m_caretIndex = std::min(m_caretIndex, length);

    // Recomputed from the origin on every call by summing the advances of the characters before
    // the caret. Each advance is passed the following character, or L'\0' after the last, so
    // character pairs can adjust the spacing.
    m_caretPos = m_textOrigin;
    Graphics::Font* font = GetFont();
    for (int i = 0; i < m_caretIndex; ++i)
    {
        const wchar_t next = i + 1 < length ? m_text[static_cast<std::size_t>(i + 1)] : L'\0';
        m_caretPos.x += static_cast<float>(font->GetAdvance(m_text[static_cast<std::size_t>(i)], next));
    }

    // Keep the caret inside the text area.
    const float originX = m_textOrigin.x;
    // The scroll changes only when the caret leaves the area. With origin 4, width 100, the caret
    // at 130 and scroll 0, the caret is past 104, so the scroll becomes 100 - 126 = -26 and the
    // caret lands on the right edge. The else branch scrolls back so the caret sits on the left
    // edge.
    if (m_caretPos.x + m_scroll > originX + m_textAreaWidth)
        m_scroll = m_textAreaWidth - (m_caretPos.x - originX);
    else if (m_caretPos.x + m_scroll < originX)
        m_scroll = originX - m_caretPos.x;
}

void TextEditObject::SetCaretIndex(int index)
{
    // Only the lower bound is applied here; SetText clamps the caret to the text's length.
    m_caretIndex = std::max(index, 0);
    SetText(m_text);
}

void TextEditObject::SetMaxCharacters(int maxCharacters)
{
    m_maxCharacters = maxCharacters;
    // Running SetText again cuts an existing longer text to the new limit.
    SetText(m_text);
}

void TextEditObject::Update(float dt)
{
    // The accumulated total time is what the looping animation turns into a blink phase.
    m_caretTime += dt;
}

void TextEditObject::Draw()
{
    if (!IsVisible())
        return;
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    const Graphics::DrawParams& current = *Graphics::GetCurrentDrawParams();
    const Rect<float>& bounds = GetBounds();
    // The field is a nine-slice from item 0 stretched over the whole bounds.
    Graphics::DrawNineSliceAt(m_fieldImages, 0, bounds.x, bounds.y, bounds.width, bounds.height, current,
                              canvas);

    Graphics::DrawParams textParams = current;
    textParams.font = GetFont();
    textParams.SetColor(GetColor());
    // The text is clipped to the text area, so characters scrolled out of it are hidden.
    textParams.SetClipRect(static_cast<int>(bounds.x + m_textOrigin.x),
                           static_cast<int>(bounds.y + m_textOrigin.y), static_cast<int>(m_textAreaWidth),
                           static_cast<int>(m_interiorHeight));
    // Drawn shifted by the scroll, which is zero or negative.
    Graphics::DrawText(m_text.c_str(), bounds.x + m_textOrigin.x + m_scroll, bounds.y + m_textOrigin.y,
                       textParams, canvas);

    if (HasFocus())
    {
        Graphics::DrawParams caretParams = current;
        caretParams.SetHAlign(1);
        Graphics::DrawImageListAnimation(&m_caretAnimation, m_caretTime, bounds.x + m_caretPos.x + m_scroll,
                                         bounds.y + m_caretPos.y, caretParams, canvas);
    }
}

MessageResult TextEditObject::KeyDown(int virtualKey)
{
    if (!HasFocus())
        return MessageResult::NotHandled;

    // Working on copies means a refused edit leaves both the text and the caret unchanged.
    std::wstring text = m_text;
    int caret = m_caretIndex;
    const int length = static_cast<int>(text.size());
    if (virtualKey == VK_BACK && caret > 0)
    {
        text.erase(static_cast<std::size_t>(caret - 1), 1);
        --caret;
    }
    else if (virtualKey == VK_DELETE && caret < length)
        text.erase(static_cast<std::size_t>(caret), 1);
    else if (virtualKey == VK_HOME)
        caret = 0;
    else if (virtualKey == VK_END)
        caret = length;
    else if (virtualKey == VK_LEFT && caret > 0)
        --caret;
    else if (virtualKey == VK_RIGHT)
        caret = std::min(caret + 1, length);
    else
    {
        // The characters a key types arrive as text, whatever its place on
        // the keyboard. The field still takes the keys that type, so that they
        // reach no other object while the player types; shortcuts under Ctrl
        // or Alt pass on. Backspace or Left at the start and Delete at the end
        // arrive here too, and are refused.
        const Platform::KeyModifiers modifiers = Platform::GetKeyEventModifiers();
        const bool typing = IsCharacterKey(virtualKey) && !modifiers.control && !modifiers.alt;
        return typing ? MessageResult::Handled : MessageResult::NotHandled;
    }

    // A pure caret move is checked as well, so if the current text breaks a limit set later, the
    // move is refused.
    if (!WithinLimits(text))
        return MessageResult::NotHandled;

    m_caretIndex = caret;
    SetText(text);
    // Sent for every accepted key, including caret moves that leave the text as it was.
    SendControlMessage(ChangeMessageName());
    return MessageResult::Handled;
}

bool TextEditObject::WithinLimits(const std::wstring& text) const
{
    if (m_maxCharacters >= 0 && text.size() > static_cast<std::size_t>(m_maxCharacters))
        return false;
    // The width limit is measured in the field's own font.
    if (m_maxStringWidth >= 0 && GetFont()->GetTextWidth(text.c_str()) > m_maxStringWidth)
        return false;
    // An empty check accepts every text.
    return !m_textCheck || m_textCheck(text);
}

bool TextEditObject::CanType(wchar_t c) const
{
    return IsPrintableLatin1(c) && GetFont()->HasGlyph(c);
}

MessageResult TextEditObject::TextInput(const std::wstring& typed)
{
    if (!HasFocus())
        return MessageResult::NotHandled;
    const Platform::KeyModifiers modifiers = Platform::GetKeyEventModifiers();
    // Text typed with Ctrl or Alt held is refused as a whole.
    if (modifiers.control || modifiers.alt)
        return MessageResult::NotHandled;

    std::wstring text = m_text;
    int caret = m_caretIndex;
    // Each character is tried on its own: a refused one is skipped and the rest still go in, each
    // inserted at the advancing caret.
    for (wchar_t c : typed)
    {
        if (!CanType(c))
            continue;
        std::wstring longer = text;
        longer.insert(static_cast<std::size_t>(caret), 1, c);
        if (!WithinLimits(longer))
            continue;
        text = std::move(longer);
        ++caret;
    }
    // The caret advances once per inserted character, so an unmoved caret means nothing was
    // inserted and nothing is sent.
    if (caret == m_caretIndex)
        return MessageResult::NotHandled;

    m_caretIndex = caret;
    SetText(text);
    SendControlMessage(ChangeMessageName());
    return MessageResult::Handled;
}

MessageResult TextEditObject::MouseDown(MouseButton, int x, int y)
{
    // A click outside leaves the focus as it is.
    if (!HitTest(x, y))
        return MessageResult::NotHandled;
    SetFocus();
    return MessageResult::Handled;
}
} // namespace Brantle
