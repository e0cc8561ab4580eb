/*
 * A sliding pause menu whose buttons each slide the menu out before changing screen. Resume pops
 * it. Options, help and the two confirmations are pushed above it, and the endless flag goes to
 * the confirmations. The base handles messages first, and clicks are ignored once a slide-out has
 * begun.
 */
#include "Screens/InGameMenuMode.h"

#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/Window.h"
#include "Resources/ResourceManager.h"
#include "Screens/InstructionsMode.h"
#include "Screens/MainMenuConfirmMode.h"
#include "Screens/OptionsMode.h"
#include "Screens/QuitConfirmMode.h"

namespace Quillbeck
{
InGameMenuMode::InGameMenuMode(bool endless)
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -488.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_endless(endless)
{
}

void InGameMenuMode::Enter()
{
    LoadScreenGroup(L"InGameMenu");
    Brantle::Layout* layout = CreateScreenLayout("InGameMenu");
    // The layout must be attached before the base Enter so the slide moves it.
    AttachLayout(layout);
    SlidingWindowMode::Enter();
}

void InGameMenuMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    // A second click during the slide-out would queue a second screen change.
    if (IsSlidingOut())
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name.IsEmpty())
        return;
    if (name == "ResumeGame")
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    else if (name == "Options")
        SlideOutAndSwitch(new OptionsMode(), Brantle::ModeChangePush);
    else if (name == "MainMenu")
        SlideOutAndSwitch(new MainMenuConfirmMode(m_endless), Brantle::ModeChangePush);
    else if (name == "Quit")
        SlideOutAndSwitch(new QuitConfirmMode(m_endless), Brantle::ModeChangePush);
    else if (name == "Help")
        SlideOutAndSwitch(new InstructionsMode(), Brantle::ModeChangePush);
}
} // namespace Quillbeck
