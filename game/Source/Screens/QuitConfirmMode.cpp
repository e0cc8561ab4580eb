/*
 * Specialises the confirm dialog for quitting. AddDecorations adds an animated character and
 * attaches it. MouseMove switches the character between "sad" and "cry" depending on whether the
 * pointer is inside the Yes button. OnYes closes the window.
 */
#include "Screens/QuitConfirmMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Application.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Window.h"

namespace Quillbeck
{
QuitConfirmMode::QuitConfirmMode(bool endless)
    : ConfirmDialogMode("QuitConfirm", "gametext.QuitConfirm", "gametext.QuitConfirmEndless", endless)
{
}

void QuitConfirmMode::AddDecorations()
{
    m_character = new AnimatedSpriteObject(4.0f, "QuitDabnySpriteType");
    AddObject(m_character);
    m_character->SetLocation(Brantle::Vector2<float>(141.0f, 82.0f));
    m_character->setAnimation("sad");
    AttachObject(m_character);
}

Brantle::MessageResult QuitConfirmMode::MouseMove(int x, int y)
{
    // Null until AddDecorations has run, and then the animation is left alone.
    if (m_character)
    {
        auto* yes = RequireLayoutObject<Brantle::ButtonObject>(*this, GetLayoutName(), "Yes");
        const Brantle::Rect<float> bounds = yes->GetBounds();
        // Half-open bounds: a point exactly on the right or bottom edge counts as off Yes.
        const bool onYes =
            x >= bounds.x && x < bounds.x + bounds.width && y >= bounds.y && y < bounds.y + bounds.height;
        m_character->setAnimation(onYes ? "cry" : "sad");
    }
    return ConfirmDialogMode::MouseMove(x, y);
}

void QuitConfirmMode::OnYes()
{
    // With no window, Yes does nothing.
    if (Brantle::Window* window = Brantle::Application::GetWindow())
        window->Close();
}
} // namespace Quillbeck
