/*
 * Implements a career-map level button that draws its state image, tracks hover and capture from
 * mouse messages, and keeps a separate overlay sprite in step with hover and selection. A click
 * selects the button only when both the press and the release land on a button that is not locked.
 * SetSelected then deselects every other registered button and reports the choice to the owning
 * LevelSelectMode. When the button gets the database's remove message, it removes its overlay as
 * well.
 */
#include "Screens/LevelSelectButton.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/Controls/ControlImages.h"
#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourcePtr.h"
#include "Screens/LevelSelectMode.h"

#include <string>

namespace Quillbeck
{
namespace
{
constexpr float ButtonDepth = 3.0f;
constexpr float OverlayDepth = 3.1f;
const Brantle::Vector2<float> OverlayOffset(-4.0f, -4.0f);

Brantle::InternedName ButtonName(int department, int level)
{
    // Department 1, level 4 gives "LevelSelect 1 4", so each department and level pair gets its
    // own name.
    return Brantle::InternedName("LevelSelect " + std::to_string(department) + " " + std::to_string(level));
}
} // namespace

LevelSelectButton::LevelSelectButton(LevelSelectMode* owner, int state, int department, int level,
                                     const Brantle::Vector2<float>& position)
    : ControlObject(ButtonName(department, level), ButtonDepth), m_owner(owner),
      m_images(Brantle::ResourcePtr<Brantle::Graphics::ImageList>("LevelButton").Get()), m_state(state),
      m_department(department), m_level(level)
{
    // The bounds take the size of the first image; with no image list, or an empty one, the button
    // has zero size.
    float width = 0.0f;
    float height = 0.0f;
    if (m_images && m_images->GetCount() > 0)
    {
        width = static_cast<float>(m_images->GetWidth(0));
        height = static_cast<float>(m_images->GetHeight(0));
    }
    SetBounds(Brantle::Rect<float>(position.x, position.y, width, height));

    m_overlay = new AnimatedSpriteObject(OverlayDepth, "LevelButtonOverlaySpriteType");
    // The overlay sits 4 pixels up and to the left of the button at depth 3.1 against the button's
    // 3.0. It is added only when a current screen exists.
    m_overlay->SetLocation(position + OverlayOffset);
    m_overlay->setAnimation("default");
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(m_overlay);
    UpdateOverlay();
}

void LevelSelectButton::UpdateOverlay()
{
    if (m_overlay)
        m_overlay->SetVisible((m_hover || m_selected) && m_state != Locked);
}

void LevelSelectButton::Draw()
{
    if (IsVisible())
        Brantle::ControlImages::DrawStatePicture(m_images, false, m_state, GetBounds());
}

Brantle::MessageResult LevelSelectButton::MouseMove(int x, int y)
{
    m_hover = Contains(static_cast<float>(x), static_cast<float>(y));
    UpdateOverlay();
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult LevelSelectButton::MouseDown(Brantle::MouseButton, int x, int y)
{
    // Capture is taken only on a press inside the button, so MouseUp selects only for presses that
    // began on this button.
    m_hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (m_hover)
        SetCapture();
    UpdateOverlay();
    return m_hover ? Brantle::MessageResult::Handled : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult LevelSelectButton::MouseUp(Brantle::MouseButton, int x, int y)
{
    m_hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (HasCapture())
    {
        // A release outside still releases capture but selects nothing.
        if (m_hover && m_state != Locked)
            SetSelected(true);
        ReleaseCapture();
    }
    return m_hover ? Brantle::MessageResult::Handled : Brantle::MessageResult::NotHandled;
}

void LevelSelectButton::SetSelected(bool selected)
{
    // Selecting an already selected button returns early, so SelectLevel is not called again for
    // it.
    if (selected == m_selected)
        return;
    if (selected)
    {
        // Each other registered button is cleared with false, which only resets its own flag and
        // overlay, so this loop does not recurse.
        for (LevelSelectButton* other : OwnerRegistry())
            if (other != this)
                other->SetSelected(false);
        m_owner->SelectLevel(m_department, m_level);
    }
    m_selected = selected;
    UpdateOverlay();
}

void LevelSelectButton::HandleMessage(const Brantle::Message& message)
{
    // The overlay is a separate database object, so it is removed, and the pointer cleared, when
    // this button receives the remove message.
    if (message.name == Brantle::ObjectDatabase::RemoveMessageName() && m_overlay)
    {
        m_overlay->Remove();
        m_overlay = nullptr;
    }
}
} // namespace Quillbeck
