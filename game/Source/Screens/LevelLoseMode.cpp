/*
 * Builds the lost-level screen on Enter from the base layout plus one of two reason layouts. It
 * fills the texts, adds the total-sale DollarText, starts the bubble pop, steam puffs and lighting
 * fade with delayed reveals, and plays the lose sound. HandleMessage acts only on the first
 * RetryLevel or MainMenu click; m_leaving makes later clicks do nothing.
 */
#include "Screens/LevelLoseMode.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/AlphaTask.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/RepeatingTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Level/DollarText.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Screens/MainMenuMode.h"

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
constexpr const char* LevelLoseLayout = "LevelLose";

// Puffs between two places for ever, a quarter second at each.
void Puff(Brantle::ImageSpriteObject& steam, const Vector2<float>& first, const Vector2<float>& second)
{
    steam.SetLocation(first);
    auto* step = new Brantle::SerialTask(new Brantle::TimedTask(0.25f), new Brantle::LocationTask(second));
    step->AddTask(new Brantle::TimedTask(0.25f));
    step->AddTask(new Brantle::LocationTask(first));
    steam.AddTask(new Brantle::RepeatingTask(step));
}
} // namespace

LevelLoseMode::LevelLoseMode(bool tooManyMistakes, int dollars, int goal, const std::wstring& tipText)
    : ApplicationMode(Brantle::ModeDrawKind::Modal), m_tooManyMistakes(tooManyMistakes), m_dollars(dollars),
      m_goal(goal), m_tipText(tipText)
{
}

void LevelLoseMode::Enter()
{
    LoadScreenGroup(L"LevelLose");
    // The base layout must exist before AngryText is looked up; the branch below adds the reason
    // layout on top of it.
    CreateScreenLayout(LevelLoseLayout);
    GameTextManager& texts = *GameTextManager::Instance();
    LevelManager& manager = *LevelManager::Instance();
    auto text = [&](const char* layout, const char* name)
    { return RequireLayoutObject<Brantle::TextSpriteObject>(*this, layout, name); };

    Brantle::TextSpriteObject* angry = text(LevelLoseLayout, "AngryText");
    // Too many mistakes wins: when it is set, the goal line is never built, even if the dollars
    // also fell short.
    if (m_tooManyMistakes)
    {
        CreateScreenLayout("LevelLoseTooManyMistakes");
        angry->SetText(texts.GetText("gametext.TooManyMistakes"));
    }
    else
    {
        CreateScreenLayout("LevelLoseNotEnoughDollars");
        angry->SetText(texts.GetText("gametext.NotEnoughDollars"));
        // Goal is looked up in the reason layout, not the base one, and reads "<NormalSaleGoal>
        // $500" for m_goal 500.
        text("LevelLoseNotEnoughDollars", "Goal")
            ->SetText(texts.GetText("gametext.NormalSaleGoal") + L" $" + std::to_wstring(m_goal));
    }
    // The reason text appears after 1 s, just before the retry button appears at 1.1 s.
    angry->SetVisible(false);
    angry->AddTask(Brantle::DelayTask(1.0f, new Brantle::VisibleTask(true)));

    text(LevelLoseLayout, "DepartmentText")->SetText(manager.GetCurrentDepartmentDisplayNameCaps());
    // Built the same way as the intro dialog's number: department 2, level 3 gives "<Level> 2-3".
    text(LevelLoseLayout, "LevelNumberText")
        ->SetText(texts.GetText("gametext.Level") + L" " +
                  std::to_wstring(manager.GetCurrentDepartmentNumber()) + L"-" +
                  std::to_wstring(manager.GetCurrentLevelNumberInDepartment()));
    text(LevelLoseLayout, "Tip")->SetText(texts.GetText("gametext.Tip"));
    text(LevelLoseLayout, "TipText")->SetText(m_tipText);
    text(LevelLoseLayout, "TotalSale")->SetText(texts.GetText("gametext.TotalSale"));

    // The total sale figure is centred at (420, 345); it is added to the screen but, unlike the
    // intro dialog's goal figures, not attached.
    auto* total = new DollarText(4.0f, m_dollars, 2, true);
    total->SetAlignment(1, 1);
    total->SetLocation({420, 345});
    AddObject(total);

    auto* bubble = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelLoseLayout, "Bubble");
    bubble->SetScale({0.0f, 0.0f});
    // The bubble starts at once: it grows from zero to 1.05 over 0.45 s, then settles to 1.0 over
    // 0.1 s.
    bubble->AddTask(new Brantle::SerialTask(new Brantle::ScaleTask(Vector2<float>(1.05f, 1.05f), 0.45f),
                                            new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.1f)));

    auto* retry = RequireLayoutObject<Brantle::ButtonObject>(*this, LevelLoseLayout, "RetryLevel");
    retry->SetText(texts.GetText("gametext.Retry"));
    retry->SetVisible(false);
    retry->AddTask(Brantle::DelayTask(1.1f, new Brantle::VisibleTask(true)));
    // MainMenu is visible from the start, so the player can leave before the retry button shows.
    RequireLayoutObject<Brantle::ButtonObject>(*this, LevelLoseLayout, "MainMenu")
        ->SetText(texts.GetText("gametext.MainMenu"));

    Puff(*RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelLoseLayout, "LevelLoseSteam1"),
         {590, 231}, {580, 221});
    Puff(*RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelLoseLayout, "LevelLoseSteam2"),
         {682, 229}, {693, 220});

    auto* lighting = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, LevelLoseLayout, "Lighting");
    lighting->SetAlpha(0.0f);
    // The lighting fades in from transparent over 1 s with no delay.
    lighting->AddTask(new Brantle::AlphaTask(1.0f, 1.0f));

    Brantle::BASSSoundManager::PlaySound("SFX_LevelLose", 1, 1.0f);
}

void LevelLoseMode::HandleMessage(const Brantle::Message& message)
{
    if (m_leaving)
        return;
    // The retry path queues, in this order, two pops (this screen and the screen beneath it) and
    // then a push of a fresh GameMode(false).
    if (IsButtonClick(message, "RetryLevel"))
    {
        m_leaving = true;
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
        QueueScreenChange(new GameMode(false), Brantle::ModeChangePush);
    }
    else if (IsButtonClick(message, "MainMenu"))
    {
        m_leaving = true;
        // m_leaving is set first so that a second click cannot queue another change on top of this
        // PopTo.
        QueueScreenChange(new MainMenuMode, Brantle::ModeChangePopTo);
    }
}
} // namespace Quillbeck
