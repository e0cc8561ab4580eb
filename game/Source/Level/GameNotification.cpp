/*
 * Shows the centred pop-up sign: it is built hidden, and each show picks a frame and restarts its
 * grow, wait and hide pop.
 */
#include "Level/GameNotification.h"

#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"

namespace Quillbeck
{
Brantle::InternedName GameNotification::NotificationName()
{
    static const Brantle::InternedName name("GameNotification");
    return name;
}

GameNotification::GameNotification()
    : AnimatedSpriteObject(NotificationName(), Depth, std::string("GameNotificationSpriteType"))
{
    SetAlignment(AlignCentre, AlignCentre);
    SetVisible(false);
}

void GameNotification::ShowFrame(int frame)
{
    SetFrame(frame);
    Show();
}

void GameNotification::Show()
{
    // Dropping the running tasks first keeps an earlier pop's pending hide from cutting the new
    // sign short.
    ClearTasks();
    SetVisible(true);
    SetScale(Brantle::Vector2<float>(0.0f, 0.0f));
    auto* pop = new Brantle::SerialTask(new Brantle::ScaleTask(Brantle::Vector2<float>(1.0f, 1.0f), 0.25f));
    pop->AddTask(Brantle::DelayTask(0.75f, new Brantle::VisibleTask(false)));
    AddTask(pop);
}
} // namespace Quillbeck
