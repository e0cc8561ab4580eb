/*
 * An overlay mode that shows one interrupt object and closes on the first mouse press. It deletes
 * the object only if it was never entered. Once Enter has started it, the object belongs to the
 * overlay's objects. A press inside the allowed rectangle is handed to the tutorial manager, and
 * GameMode::Activate replays it when play resumes.
 */
#include "Level/GameInterruptMode.h"

#include "Foundation/ScreenChanges.h"
#include "Framework/Window.h"
#include "Level/IInterruptObject.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
GameInterruptMode::GameInterruptMode(IInterruptObject* object, const Brantle::Rect<float>& allowedRect)
    : ApplicationMode(Brantle::ModeDrawKind::Overlay), m_object(object), m_allowedRect(allowedRect)
{
}

GameInterruptMode::~GameInterruptMode()
{
    // Never entered: the object is still ours.
    if (!m_started)
        delete m_object;
}

void GameInterruptMode::Enter()
{
    m_started = true;
    if (m_object)
        m_object->Start(this);
}

// Keys are not taken here and are reported as not handled.
Brantle::MessageResult GameInterruptMode::KeyDown(int /*virtualKey*/)
{
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameInterruptMode::MouseDown(Brantle::MouseButton button, int x, int y)
{
    // The overlay's own objects get the press first.
    if (ApplicationMode::MouseDown(button, x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    // Once a pop is queued, later presses are swallowed so they cannot queue a second pop.
    if (m_closing)
        return Brantle::MessageResult::Handled;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Half-open test: a point at exactly x + width or y + height counts as outside.
    if (fx >= m_allowedRect.x && fy >= m_allowedRect.y && fx < m_allowedRect.x + m_allowedRect.width &&
        fy < m_allowedRect.y + m_allowedRect.height)
        TutorialEventManager::Instance()->DeferClick(Brantle::Vector2<float>(fx, fy));
    Close();
    return Brantle::MessageResult::Handled;
}

void GameInterruptMode::Close()
{
    // One pop however many presses come before it is applied.
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
