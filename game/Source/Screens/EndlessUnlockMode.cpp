/*
 * Runs the unlock announcement as timed tasks set up once in Enter. The closed padlock, the
 * message and the starburst all grow in from zero scale with the same pop. After a hold, the
 * closed padlock hides just as the open one appears, and the starburst keeps turning. Update
 * counts time for the self-close, and a left click counts only after ClickableSeconds. Close is
 * shared by both paths and queues a single pop.
 */
#include "Screens/EndlessUnlockMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Angle.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/Layout.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/OrientationTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

// The layout name is used both to build the screen and to look up its three images.
constexpr const char* EndlessUnlockLayout = "EndlessUnlock";
constexpr float PopDelay = 0.25f;
constexpr float GrowSeconds = 0.2f;
constexpr float SettleSeconds = 0.2f;
// How long the closed padlock stays at full size before the open one replaces it.
constexpr float LockHoldSeconds = 0.4f;
// The starburst turns TurnDegrees once over this time after its pop, which is the same 5 s as
// CloseSeconds.
constexpr float TurnSeconds = 5.0f;
constexpr float TurnDegrees = 30.0f;
const Vector2<float> EndlessUnlockStarburstLocation(430.0f, 259.0f);

// Wait, overshoot to 110 % and settle at full size.
Brantle::SerialTask* PopIn()
{
    auto* task = new Brantle::SerialTask;
    task->AddTask(new Brantle::TimedTask(PopDelay));
    task->AddTask(new Brantle::ScaleTask(Vector2<float>(1.1f, 1.1f), GrowSeconds));
    task->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), SettleSeconds));
    return task;
}
} // namespace

EndlessUnlockMode::EndlessUnlockMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

void EndlessUnlockMode::Enter()
{
    LoadScreenGroup(L"EndlessUnlock");
    CreateScreenLayout(EndlessUnlockLayout);
    auto* closed =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessUnlockLayout, "EndlessUnlockLock1");
    auto* open =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessUnlockLayout, "EndlessUnlockLock2");
    auto* message =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessUnlockLayout, "EndlessUnlockMessage");

    auto* starburst = new AnimatedSpriteObject(0.0f, "EndlessUnlockStarburstSpriteType");
    starburst->SetLocation(EndlessUnlockStarburstLocation);
    starburst->SetAlignment(1, 1);
    AddObject(starburst);

    // Starts the three popping objects at zero size so nothing shows before PopDelay has passed.
    closed->SetScale(Vector2<float>(0.0f, 0.0f));
    message->SetScale(Vector2<float>(0.0f, 0.0f));
    starburst->SetScale(Vector2<float>(0.0f, 0.0f));
    open->SetVisible(false);

    // Closed padlock: pop (0.65 s), hold 0.4 s, then hide, which happens 1.05 s in.
    Brantle::SerialTask* lock = PopIn();
    lock->AddTask(new Brantle::TimedTask(LockHoldSeconds));
    lock->AddTask(new Brantle::VisibleTask(false));
    closed->AddTask(lock);
    // The delay is the same sum, 0.25 + 0.2 + 0.2 + 0.4 = 1.05 s, so the open padlock appears in
    // the frame the closed one hides. Changing any of these constants keeps the two in step.
    open->AddTask(Brantle::DelayTask(PopDelay + GrowSeconds + SettleSeconds + LockHoldSeconds,
                                     new Brantle::VisibleTask(true)));
    message->AddTask(PopIn());
    Brantle::SerialTask* burst = PopIn();
    // Runs after the pop, so the turn starts at 0.65 s and ends at 5.65 s.
    burst->AddTask(new Brantle::OrientationTask(Brantle::Angle::FromDegrees(TurnDegrees), TurnSeconds));
    starburst->AddTask(burst);
}

void EndlessUnlockMode::Activate()
{
    Brantle::BASSSoundManager::PlaySound("SFX_MainMenuEnter", 1, 1.0f);
}

void EndlessUnlockMode::Close()
{
    // The timeout and a click can both reach this in one frame, and the flag keeps it to one pop.
    if (m_closing)
        return;
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}

void EndlessUnlockMode::Update(float dt)
{
    m_elapsed += dt;
    // Once the limit is reached, Close runs every frame, but the flag stops any further pop.
    if (m_elapsed >= CloseSeconds)
        Close();
    ApplicationMode::Update(dt);
}

Brantle::MessageResult EndlessUnlockMode::MouseDown(Brantle::MouseButton button, int, int)
{
    // A click before 1.5 s is ignored. The press is still reported as not handled.
    if (button == Brantle::MouseButton::Left && m_elapsed >= ClickableSeconds)
        Close();
    return Brantle::MessageResult::NotHandled;
}
} // namespace Quillbeck
