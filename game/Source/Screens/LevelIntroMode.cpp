/*
 * Builds the level intro dialog on Enter: it loads the group and layout, fills the named text
 * sprites with the nameplate, department, level number and goal labels, and adds two DollarText
 * goal figures. It then schedules the animated scene, the lighting fade, the bubble pop-in, the
 * intro text, the mouth animation and the OK button, all timed from the slide-in time. Activate
 * swaps the menu music for the intro sound before sliding in. HandleMessage queues a single pop on
 * the first OkButton click, guarded by m_closing.
 */
#include "Screens/LevelIntroMode.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Framework/AlphaTask.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/RepeatingTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Level/DollarText.h"
#include "Level/LevelManager.h"
#include "Resources/ResourcePtr.h"

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
constexpr const char* LevelIntroLayout = "LevelIntro";

// "Level 2-3": the department's number and the level's number within it.
std::wstring LevelNumberText(LevelManager& manager)
{
    return GameTextManager::Instance()->GetText("gametext.Level") + L" " +
           std::to_wstring(manager.GetCurrentDepartmentNumber()) + L"-" +
           std::to_wstring(manager.GetCurrentLevelNumberInDepartment());
}

// Creates the sprite at the given depth and location, adds it to the screen's database and returns
// it so the caller can chain tasks onto it.
AnimatedSpriteObject* AddSprite(Brantle::ObjectDatabase& screen, const char* type, float depth,
                                const Vector2<float>& location)
{
    auto* sprite = new AnimatedSpriteObject(depth, type);
    sprite->SetLocation(location);
    screen.AddObject(sprite);
    return sprite;
}

// Seconds one run of the animation takes; 0 when it does not advance.
float RunTime(const AnimatedSpriteObject& sprite, const char* animation)
{
    // Example: 12 frames at 8 fps gives 1.5 s. A missing sprite type or animation, or an fps of
    // zero or less, gives 0, so the division never runs on a zero rate.
    const SpriteType* type = sprite.GetSpriteType();
    const SpriteAnimation* found = type ? type->FindAnimation(animation) : nullptr;
    if (!found || found->GetFps() <= 0.0f)
        return 0.0f;
    return static_cast<float>(found->GetFrameCount()) / found->GetFps();
}
} // namespace

LevelIntroMode::LevelIntroMode(const std::wstring& introText, const std::wstring& nameplateText, int goal,
                               int expertGoal)
    : SlidingWindowMode(Brantle::ModeDrawKind::Modal), m_introText(introText), m_nameplateText(nameplateText),
      m_goal(goal), m_expertGoal(expertGoal)
{
}

Brantle::Graphics::Font* LevelIntroMode::ChooseIntroFont(const std::wstring& text, float wrapWidth,
                                                         Brantle::Graphics::Font* layoutFont)
{
    // Tries the larger font first. A font is skipped when it is not loaded or when the wrapped
    // text is taller than MaxIntroTextHeight; for example, 170 pixels in Komika12 falls through to
    // Komika11.
    for (const char* name : {"Komika12", "Komika11"})
    {
        Brantle::Graphics::Font* font = Brantle::ResourcePtr<Brantle::Graphics::Font>(name).Get();
        if (font &&
            static_cast<float>(font->GetWrappedTextHeight(text.c_str(), wrapWidth)) <= MaxIntroTextHeight)
            return font;
    }
    return layoutFont;
}

void LevelIntroMode::Enter()
{
    LoadScreenGroup(L"LevelIntro");
    CreateSharedAnimationControllers();
    AttachLayout(CreateScreenLayout(LevelIntroLayout));
    // Every delayed effect below is timed from this slide-in time, so changing the slide changes
    // when the scene, bubble and button appear.
    const float settled = GetSlideInTime();

    LevelManager& manager = *LevelManager::Instance();
    GameTextManager& texts = *GameTextManager::Instance();
    auto text = [&](const char* name)
    { return RequireLayoutObject<Brantle::TextSpriteObject>(*this, LevelIntroLayout, name); };
    text("NameplateText")->SetText(m_nameplateText);
    text("DepartmentText")->SetText(manager.GetCurrentDepartmentDisplayNameCaps());
    text("LevelNumberText")->SetText(LevelNumberText(manager));
    text("NormalSaleGoal")->SetText(texts.GetText("gametext.NormalSaleGoal"));
    text("OverachieverSaleGoal")->SetText(texts.GetText("gametext.OverachieverSaleGoal"));

    // The normal goal sits at y 244 and the expert goal at y 338. Each figure is both added and
    // attached, whereas the scene sprites below are only added.
    for (const auto& [value, at] :
         {std::pair{m_goal, Vector2<float>(366, 244)}, std::pair{m_expertGoal, Vector2<float>(366, 338)}})
    {
        auto* number = new DollarText(3.0f, value, 2, true);
        number->SetAlignment(1, 1);
        number->SetLocation(at);
        AddObject(number);
        AttachObject(number);
    }

    // The scene comes alive once the dialog has settled; these sprites do not slide.
    const float alive = settled + 1.6f;
    AddSprite(*this, "LevelIntroRondoSpriteType", 1.1f, {96, 470})
        ->AddTask(Brantle::DelayTask(alive, new AnimationTask("play")));
    // The sweat animation repeats with a random 0.7 to 1.5 s pause between runs, unlike the rondo
    // and blink, which play once.
    AddSprite(*this, "LevelIntroSweatSpriteType", 1.1f, {179, 233})
        ->AddTask(Brantle::DelayTask(
            alive, new Brantle::RepeatingTask(new AnimationTask("play"), new RandomDelayTask(0.7f, 1.5f))));
    AddSprite(*this, "LevelIntroBlinkSpriteType", 1.1f, {117, 294})
        ->AddTask(Brantle::DelayTask(alive, new AnimationTask("play")));

    auto* lighting = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelIntroLayout, "Lighting");
    // The lighting starts fully transparent and fades to alpha 1 over 1 s once the dialog has
    // settled.
    lighting->SetAlpha(0.0f);
    lighting->AddTask(Brantle::DelayTask(settled, new Brantle::AlphaTask(1.0f, 1.0f)));

    auto* bubble = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelIntroLayout, "Bubble");
    // The bubble starts hidden at zero scale. One second after settling it becomes visible, grows
    // to 1.05 over 0.4 s, then eases back to 1.0 over 0.1 s.
    bubble->SetVisible(false);
    bubble->SetScale({0.0f, 0.0f});
    auto* grow = new Brantle::SerialTask(new Brantle::VisibleTask(true),
                                         new Brantle::ScaleTask(Vector2<float>(1.05f, 1.05f), 0.4f));
    grow->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.1f));
    bubble->AddTask(Brantle::DelayTask(settled + 1.0f, grow));

    Brantle::TextSpriteObject* intro = text("IntroText");
    intro->SetText(m_introText);
    // The font is chosen after the text is set, using the sprite's own wrap width, so a long intro
    // drops to a smaller font; the layout's font is the last resort.
    intro->SetFont(ChooseIntroFont(m_introText, intro->GetWrapWidth(), intro->GetFont()));
    intro->SetVisible(false);
    intro->AddTask(Brantle::DelayTask(alive, new Brantle::VisibleTask(true)));

    // The mouth plays its default animation, waits one full run of it (RunTime) and then removes
    // itself through SelfDestructTask; a run time of 0 leaves no wait before removal.
    AnimatedSpriteObject* mouth = AddSprite(*this, "LevelIntroBoffoMouthSpriteType", 1.2f, {564, 250});
    auto* talk = new Brantle::SerialTask(new AnimationTask("default"),
                                         new Brantle::TimedTask(RunTime(*mouth, "default")));
    talk->AddTask(new Brantle::SelfDestructTask);
    mouth->AddTask(Brantle::DelayTask(alive, talk));

    auto* ok = RequireLayoutObject<Brantle::ButtonObject>(*this, LevelIntroLayout, "OkButton");
    ok->SetText(texts.GetText("gametext.Ok"));
    // The button appears 2.8 s after settling, which is 1.2 s after the scene comes alive, so the
    // dialog cannot be closed before the scene starts.
    ok->SetVisible(false);
    ok->AddTask(Brantle::DelayTask(settled + 2.8f, new Brantle::VisibleTask(true)));

    // The base Enter runs only after the layout, the objects and all their tasks are in place.
    SlidingWindowMode::Enter();
}

void LevelIntroMode::Activate()
{
    // The menu music is stopped before the intro sound starts, so the two never play together.
    MenuMusic::Instance()->Stop();
    Brantle::BASSSoundManager::PlaySound("SFX_LevelIntro", 1, 1.0f);
    SlidingWindowMode::Activate();
}

void LevelIntroMode::HandleMessage(const Brantle::Message& message)
{
    // Only an OkButton click while not yet closing acts; m_closing makes sure that repeated clicks
    // queue just one pop of this dialog.
    if (m_closing || !IsButtonClick(message, "OkButton"))
        return;
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
