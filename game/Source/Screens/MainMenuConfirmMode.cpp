#include "Screens/MainMenuConfirmMode.h"

#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/ResourceManager.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Level/EndlessGame.h"
#include "Level/ZorbStatTracker.h"
#include "Screens/MainMenuMode.h"

namespace Quillbeck
{
namespace
{
const char* const LayoutName = "MainMenuConfirm";
}

MainMenuConfirmMode::MainMenuConfirmMode(bool endless)
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_endless(endless)
{
}

void MainMenuConfirmMode::Enter()
{
    LoadScreenGroup(L"MainMenuConfirm");
    Brantle::Layout* layout = CreateScreenLayout(LayoutName);
    AttachLayout(layout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, LayoutName, "ConfirmText")
        ->SetText(GameTextManager::Instance()->GetText(m_endless ? "gametext.MainMenuConfirmEndless"
                                                                 : "gametext.MainMenuConfirm"));
    SlidingWindowMode::Enter();
}

void MainMenuConfirmMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    if (message.name != Brantle::ButtonObject::ClickMessageName() || IsSlidingOut())
        return;
    Brantle::Object* sender = GetObject(message.sender);
    if (!sender)
        return;
    const std::string name = sender->GetName().c_str();
    if (name == "No")
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    else if (name == "Yes")
    {
        if (m_endless)
            SaveEndlessSave();
        SlideOutAndSwitch(new MainMenuMode(), Brantle::ModeChangePopTo);
        ZorbStatTracker::Instance()->EndGame();
    }
}
} // namespace Quillbeck
