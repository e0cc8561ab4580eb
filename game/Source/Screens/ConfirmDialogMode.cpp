/*
 * Builds a yes/no dialog from its named screen group and layout at Enter, showing the endless-run
 * question or the normal one, and lets a subclass add decorations before the slide-in starts. Each
 * message reaches the sliding base first; after that, "No" pops the dialog and "Yes" is acted on
 * once: it saves an endless run, runs the subclass action and ends the stat tracker's game.
 */
#include "Screens/ConfirmDialogMode.h"

#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Level/EndlessGame.h"
#include "Level/ZorbStatTracker.h"

#include <cstring>

namespace Quillbeck
{
ConfirmDialogMode::ConfirmDialogMode(const char* layoutName, const char* textKey, const char* endlessTextKey,
                                     bool endless)
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_layoutName(layoutName), m_textKey(textKey), m_endlessTextKey(endlessTextKey), m_endless(endless)
{
}

void ConfirmDialogMode::Enter()
{
    // The group loader takes a wide string, so the narrow layout name is widened character by
    // character.
    LoadScreenGroup(std::wstring(m_layoutName, m_layoutName + std::strlen(m_layoutName)).c_str());
    AttachLayout(CreateScreenLayout(m_layoutName));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, m_layoutName, "ConfirmText")
        ->SetText(GameTextManager::Instance()->GetText(m_endless ? m_endlessTextKey : m_textKey));
    // Runs after the question text is set and before the base Enter starts the slide.
    AddDecorations();
    SlidingWindowMode::Enter();
}

void ConfirmDialogMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    // m_answered makes "Yes" act only once, even if more clicks arrive before the dialog is gone.
    if (IsSlidingOut() || m_answered)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name == "No")
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    else if (name == "Yes")
    {
        m_answered = true;
        // The save comes before OnYes, so the subclass action finds the run already saved.
        if (m_endless)
            SaveEndlessSave();
        OnYes();
        ZorbStatTracker::Instance()->EndGame();
    }
}
} // namespace Quillbeck
