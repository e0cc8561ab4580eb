/*
 * Runs the splash cards as one sequence driven by a single shared timer. Enter loads the "Splash"
 * group and counts the cards, and Activate starts at the first. ShowNextImage adds each card as a
 * sprite whose task moves m_timer from 0 to 1, then fades out and removes the card before it.
 * Update, key presses and mouse presses all advance through ShowNextImage, and m_switched lets the
 * movie screen be queued only once.
 */
#include "Screens/SplashMode.h"

#include "Foundation/ScreenChanges.h"
#include "Screens/IntroMovieMode.h"

#include "Base/InternedName.h"
#include "Framework/AlphaTask.h"
#include "Framework/AnimatingTask.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <string>

namespace Quillbeck
{
namespace
{
const wchar_t* const GroupName = L"Splash";

std::string ImageName(int index)
{
    return "Splash" + std::to_string(index);
}
} // namespace

SplashMode::SplashMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

void SplashMode::Enter()
{
    Brantle::ResourceManager::Instance()->Load(GroupName, nullptr);
    m_count = 0;
    // Counting stops at the first missing index: with Splash0, Splash1 and Splash3 the count is 2,
    // and with no cards at all Activate queues the movie at once.
    while (Brantle::ResourcePtr<Brantle::Graphics::Image>(ImageName(m_count)))
        ++m_count;
    m_current = nullptr;
}

void SplashMode::Exit()
{
    // The cards are only ever shown here; the screen and its sprites are
    // deleted right after Exit, before anything is drawn again.
    m_current = nullptr;
    Brantle::ResourceManager::Instance()->Unload(GroupName);
}

void SplashMode::Activate()
{
    m_index = -1;
    ShowNextImage();
}

void SplashMode::ShowNextImage()
{
    if (m_switched)
        return;
    ++m_index;
    if (m_index >= m_count)
    {
        m_switched = true;
        QueueScreenChange(new IntroMovieMode, Brantle::ModeChangeReplace);
        return;
    }
    Brantle::Graphics::Image* image =
        Brantle::ResourcePtr<Brantle::Graphics::Image>(ImageName(m_index)).Get();
    // The first argument falls as the cards go on: with 3 cards it is 3, then 2, then 1.
    auto* sprite = new Brantle::ImageSpriteObject(static_cast<float>(m_count - m_index),
                                                  Brantle::Vector2<float>(0.0f, 0.0f), image);
    m_timer = 0.0f;
    sprite->AddTask(new Brantle::AnimatingTask(&m_timer, 1.0f, CardSeconds));
    AddObject(sprite);
    if (m_current)
    {
        // Clearing the old card's tasks leaves the new card's task as the only one writing
        // m_timer.
        m_current->ClearTasks();
        m_current->AddTask(new Brantle::SerialTask(new Brantle::AlphaTask(0.0f, FadeSeconds),
                                                   new Brantle::SelfDestructTask));
    }
    m_current = sprite;
}

void SplashMode::Update(float dt)
{
    // At least 1: the timer's last step may land a hair past the end.
    if (m_timer >= 1.0f)
        ShowNextImage();
    ApplicationMode::Update(dt);
}

Brantle::MessageResult SplashMode::KeyDown(int)
{
    ShowNextImage();
    return Brantle::MessageResult::Handled;
}

Brantle::MessageResult SplashMode::MouseDown(Brantle::MouseButton, int, int)
{
    ShowNextImage();
    return Brantle::MessageResult::Handled;
}
} // namespace Quillbeck
