#include "Level/GameInterruptMode.h"

#include "Foundation/IClickable.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/SpriteType.h"
#include "Framework/Window.h"
#include "Level/CantClickAnywhereObject.h"
#include "Level/IInterruptObject.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
namespace
{
Brantle::Vector2<float> Point(int x, int y)
{
    return Brantle::Vector2<float>(static_cast<float>(x), static_cast<float>(y));
}
} // namespace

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
    CreateSharedAnimationControllers();
    m_started = true;
    if (m_object)
        m_object->Start(this);
    AddObject(new CantClickAnywhereObject);
}

void GameInterruptMode::HandleMessage(const Brantle::Message& message)
{
    if (IsButtonClick(message, "CloseButton"))
        Close();
}

Brantle::MessageResult GameInterruptMode::KeyDown(int /*virtualKey*/)
{
    return Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameInterruptMode::MouseMove(int x, int y)
{
    if (ApplicationMode::MouseMove(x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    return IClickable::DispatchMouseMove(Point(x, y)) ? Brantle::MessageResult::Handled
                                                      : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameInterruptMode::MouseUp(Brantle::MouseButton button, int x, int y)
{
    if (ApplicationMode::MouseUp(button, x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    return IClickable::DispatchMouseUp(Point(x, y)) ? Brantle::MessageResult::Handled
                                                    : Brantle::MessageResult::NotHandled;
}

Brantle::MessageResult GameInterruptMode::MouseDown(Brantle::MouseButton button, int x, int y)
{
    // Leaving already: a second press must not defer a second click or pop again.
    if (m_closing)
        return Brantle::MessageResult::Handled;
    if (ApplicationMode::MouseDown(button, x, y) == Brantle::MessageResult::Handled)
        return Brantle::MessageResult::Handled;
    if (IClickable::DispatchMouseDown(Point(x, y)))
        return Brantle::MessageResult::Handled;
    if (m_allowedRect.ContainsPoint(Point(x, y)))
    {
        TutorialEventManager::Instance()->DeferClick(Point(x, y));
        Close();
        return Brantle::MessageResult::Handled;
    }
    if (!FindObject(CantClickAnywhereObject::Name()))
    {
        Close();
        return Brantle::MessageResult::Handled;
    }
    return Brantle::MessageResult::NotHandled;
}

void GameInterruptMode::Close()
{
    if (m_closing)
        return;
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
