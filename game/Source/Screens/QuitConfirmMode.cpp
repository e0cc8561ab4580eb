#include "Screens/QuitConfirmMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Application.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/ResourceManager.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Level/EndlessGame.h"
#include "Level/ZorbStatTracker.h"

namespace Quillbeck
{
namespace
{
const char* const LayoutName = "QuitConfirm";
}

QuitConfirmMode::QuitConfirmMode(bool endless)
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_endless(endless)
{
}

void QuitConfirmMode::Enter()
{
    LoadScreenGroup(L"QuitConfirm");
    Brantle::Layout* layout = CreateScreenLayout(LayoutName);
    AttachLayout(layout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "ConfirmText")
        ->SetText(GameTextManager::Instance()->GetText(m_endless ? "gametext.QuitConfirmEndless"
                                                                 : "gametext.QuitConfirm"));
    m_character = new AnimatedSpriteObject(4.0f, "QuitDabnySpriteType");
    AddObject(m_character);
    m_character->SetLocation(Brantle::Vector2<float>(141.0f, 82.0f));
    m_character->setAnimation("sad");
    AttachObject(m_character);
    SlidingWindowMode::Enter();
}

Brantle::MessageResult QuitConfirmMode::MouseMove(int x, int y)
{
    if (m_character)
    {
        auto* yes = RequireLayoutObject<Brantle::ButtonObject>(*this, LayoutName, "Yes");
        const Brantle::Rect<float> bounds = yes->GetBounds();
        const bool onYes =
            x >= bounds.x && x < bounds.x + bounds.width && y >= bounds.y && y < bounds.y + bounds.height;
        m_character->setAnimation(onYes ? "cry" : "sad");
    }
    return SlidingWindowMode::MouseMove(x, y);
}

void QuitConfirmMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    if (message.name != Brantle::ButtonObject::ClickMessageName() || IsSlidingOut() || m_closing)
        return;
    Brantle::Object* sender = GetObject(message.sender);
    if (!sender)
        return;
    const std::string name = sender->GetName().c_str();
    if (name == "No")
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    else if (name == "Yes")
    {
        m_closing = true;
        if (m_endless)
            SaveEndlessSave();
        if (Brantle::Window* window = Brantle::Application::GetWindow())
            window->Close();
        ZorbStatTracker::Instance()->EndGame();
    }
}
} // namespace Quillbeck
