/*
 * A prompt slides in asking whether to continue the saved endless run. Enter builds the
 * "LoadSavedGame" layout, attaches it to the sliding window, fills the question text and only then
 * starts the slide. A click on "Yes" or "No" slides the prompt out and replaces it, either with an
 * endless game or with the endless level select.
 */
#include "Screens/LoadSavedGameMode.h"

#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Screens/EndlessLevelSelectMode.h"

namespace Quillbeck
{
namespace
{
constexpr const char* LoadSavedGameLayout = "LoadSavedGame";

// The prompt enters from 447 px above, has no overshoot and rests 20 px above the origin.
SlideGeometry PromptGeometry()
{
    return SlideGeometry()
        .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
        .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
        .SetRest(Brantle::Vector2<float>(0.0f, -20.0f));
}
} // namespace

LoadSavedGameMode::LoadSavedGameMode() : SlidingWindowMode(PromptGeometry(), Brantle::ModeDrawKind::Modal) {}

void LoadSavedGameMode::Enter()
{
    LoadScreenGroup(L"LoadSavedGame");
    Brantle::Layout* layout = CreateScreenLayout(LoadSavedGameLayout);
    AttachLayout(layout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, LoadSavedGameLayout, "ConfirmText")
        ->SetText(GameTextManager::Instance()->GetText("gametext.LoadSavedGame"));
    // The buttons are looked up only to require that they exist; HandleMessage later finds them by
    // sender name.
    RequireLayoutObject<Brantle::ButtonObject>(*this, LoadSavedGameLayout, "Yes");
    RequireLayoutObject<Brantle::ButtonObject>(*this, LoadSavedGameLayout, "No");
    // The base Enter is called last, once the layout is attached and its text is set.
    SlidingWindowMode::Enter();
}

void LoadSavedGameMode::HandleMessage(const Brantle::Message& message)
{
    if (message.name != Brantle::ButtonObject::ClickMessageName())
        return;
    Brantle::Object* sender = GetObject(message.sender);
    // A click whose sender object is no longer found is ignored.
    if (!sender)
        return;
    const Brantle::InternedName name = sender->GetName();
    if (name == Brantle::InternedName("No"))
        SlideOutAndSwitch(new EndlessLevelSelectMode, Brantle::ModeChangeReplace);
    else if (name == Brantle::InternedName("Yes"))
    {
        // The save is loaded before the endless GameMode is created and queued.
        LoadEndlessSave();
        SlideOutAndSwitch(new GameMode(true), Brantle::ModeChangeReplace);
    }
}
} // namespace Quillbeck
