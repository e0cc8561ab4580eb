/*
 * Draws the shift clock's face and seconds from the time the level sets, and runs the clock-stop
 * goodie's effect. SetShiftLength fixes the seconds per face step; SetTimeLeft compares the old
 * and new step to choose a sound, then sets the frame and text. The effect's three objects go on
 * the current screen under fixed names, are tied together by one cue point, and are removed by
 * those names.
 */
#include "Level/LevelClock.h"

#include "Audio/BASSSoundManager.h"
#include "Base/MessageFormatter.h"
#include "Foundation/AnimationTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Graphics/Font.h"
#include "Level/MyTextSpriteObject.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
namespace
{
using Brantle::InternedName;
using Brantle::Vector2;

constexpr const char* HourglassName = "Hourglass";
constexpr const char* SmallStarburstName = "StarburstHourglass";
constexpr const char* LargeStarburstName = "StarburstClock";

// There are eight intervals between frame 0 and frame 8, so a shift is cut into eight equal parts.
constexpr int LastStep = LevelClock::FrameCount - 1;

void PlayOnce(const char* sound)
{
    Brantle::BASSSoundManager::PlaySound(sound, 1, 1.0f);
}

// The starbursts' later looks run in named lists, so they start now whatever
// the hourglass does meanwhile.
void ScheduleStarburstLooks(AnimatedSpriteObject* starburst, float duration)
{
    // For a 10 s freeze the fast yellow look starts after 7 s and red after 9 s; a freeze shorter
    // than the lead starts that look at once.
    starburst->SetNamedTask(
        InternedName("YellowFastAnimation"),
        Brantle::DelayTask(std::max(duration - 3.0f, 0.0f), new AnimationTask("yellow-fast")));
    starburst->SetNamedTask(InternedName("RedAnimation"),
                            Brantle::DelayTask(std::max(duration - 1.0f, 0.0f), new AnimationTask("red")));
}
} // namespace

InternedName LevelClock::ClockName()
{
    static const InternedName name("LevelClock");
    return name;
}

LevelClock::LevelClock(int shiftLength) : AnimatedSpriteObject(ClockName(), Depth, "OvertimeClockSpriteType")
{
    m_timeText = new MyTextSpriteObject(Depth + 0.1f, Vector2<float>(40.0f, 39.0f), std::wstring(),
                                        Brantle::ResourcePtr<Brantle::Graphics::Font>("TwCen20").Get(),
                                        Brantle::ColorF(1.0f, 0.988f, 0.0f, 1.0f));
    m_timeText->SetAlignment(AlignCentre, AlignCentre);
    m_timeText->SetLocation(m_timeText->GetLocation() + GetLocation());
    AttachChild(m_timeText);
    // With no current screen nothing else takes the text, so the clock deletes it itself.
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(m_timeText);
    else
        m_ownsText = true;
    SetShiftLength(shiftLength);
    // Equal to the shift, so building the clock plays nothing.
    m_timeLeft = static_cast<float>(shiftLength);
    SetTimeLeft(static_cast<float>(shiftLength));
}

LevelClock::~LevelClock()
{
    if (m_ownsText)
        delete m_timeText;
}

void LevelClock::SetShiftLength(int seconds)
{
    m_shiftLength = seconds;
    // A 240 s shift gives 240 / 8 = 30 s per step.
    m_secondsPerFrame = static_cast<float>(seconds) / static_cast<float>(LastStep);
}

int LevelClock::StepFor(float t) const
{
    // A shift without length has nothing to divide: it is over from the start.
    if (m_shiftLength <= 0 || !(m_secondsPerFrame > 0.0f))
        return LastStep;
    // Counts whole steps already passed: with 240 s and 30 s per step, 175 s left gives (240 -
    // 175) / 30 = 2.17, so step 2.
    const float steps = std::trunc((static_cast<float>(m_shiftLength) - t) / m_secondsPerFrame);
    // More time left than the shift gives a negative count, and a NaN time fails this test too;
    // both show step 0.
    if (!(steps > 0.0f))
        return 0;
    // Clamped in float before the cast, so a time below zero, however large, shows frame 8.
    return steps >= static_cast<float>(LastStep) ? LastStep : static_cast<int>(steps);
}

void LevelClock::SetTimeLeft(float t)
{
    // The old step must be taken before m_timeLeft changes, since the tick compares it with the
    // new one.
    const float oldTime = m_timeLeft;
    const int oldStep = StepFor(oldTime);
    m_timeLeft = t;
    const int newStep = StepFor(t);
    if (GetSpriteType())
        SetFrame(newStep);
    if (m_shiftLength > 0)
    {
        // The end sound needs exactly 0 after a positive time; a jump straight below 0 plays only
        // the tick.
        if (t == 0.0f && oldTime > 0.0f)
            PlayOnce("SFX_ClockOver");
        else if (newStep > oldStep)
            PlayOnce("SFX_ClockTick");
    }
    // Infinity and NaN show 0; other times drop their fraction toward zero, so 12.9 shows 12.
    const long long seconds = std::isfinite(t) ? static_cast<long long>(std::trunc(t)) : 0;
    m_timeText->SetText((Brantle::MessageFormatter(L"%1%") % static_cast<std::int64_t>(seconds)).Str());
}

void LevelClock::StartClockStopper(const Vector2<float>& from, float duration)
{
    StopClockStopper();
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // No screen could own the new objects, so nothing is built.
    if (!screen)
        return;

    auto* hourglass = new AnimatedSpriteObject(InternedName(HourglassName), Depth, "HourglassSpriteType");
    hourglass->SetAlignment(AlignCentre, AlignCentre);
    hourglass->SetLocation(from);
    AttachChild(hourglass);
    screen->AddObject(hourglass);

    auto* small =
        new AnimatedSpriteObject(InternedName(SmallStarburstName), Depth - 0.1f, "StarburstSmallSpriteType");
    small->SetAlignment(AlignCentre, AlignCentre);
    small->SetLocation(hourglass->GetLocation());
    hourglass->AttachChild(small);
    screen->AddObject(small);

    const Brantle::Rect<float> bounds = GetBounds();
    auto* large =
        new AnimatedSpriteObject(InternedName(LargeStarburstName), Depth - 0.1f, "StarburstLargeSpriteType");
    large->SetAlignment(AlignCentre, AlignCentre);
    large->SetLocation(Vector2<float>(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f));
    AttachChild(large);
    screen->AddObject(large);
    // Kept hidden until the cue lets its VisibleTask show it.
    large->Hide();

    // The starbursts light up once the hourglass has landed and turned.
    Brantle::CuePoint* landed = Brantle::CuePoint::CreateAnonymousCuePoint();
    auto* flight = new Brantle::SerialTask;
    flight->AddTask(new Brantle::LocationTask(GetLocation() + Vector2<float>(118.0f, 39.0f), 0.5f, 2.0f));
    flight->AddTask(new AnimationTask("default", true));
    flight->AddTask(new Brantle::CuePointTask(landed));
    hourglass->AddTask(flight);

    // Both starbursts' lists start with the same cue point, so their yellow look waits for the
    // hourglass to land and animate.
    small->AddTask(new Brantle::SerialTask(new Brantle::CuePointTask(landed), new AnimationTask("yellow")));
    auto* glow = new Brantle::SerialTask(new Brantle::CuePointTask(landed), new Brantle::VisibleTask(true));
    glow->AddTask(new AnimationTask("yellow"));
    large->AddTask(glow);

    ScheduleStarburstLooks(small, duration);
    ScheduleStarburstLooks(large, duration);
    PlayOnce("SFX_ClockStopper");
}

void LevelClock::StopClockStopper()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    if (!screen)
        return;
    for (const char* name : {HourglassName, SmallStarburstName, LargeStarburstName})
        screen->RemoveObjectByName(InternedName(name));
}
} // namespace Quillbeck
