/*
 * Keeps the shown count of X's and draws the first RevealedWidths[count] pixels of a three-X
 * picture. PlayEraser builds an eraser sprite with a starburst child. The eraser flies to the
 * meter, plays a sound, scrubs, signals a cue point and destroys itself. A named task on the meter
 * waits on that cue point and then calls RemoveMistake. m_eraseApplied records whether the pending
 * erase has taken its X, so that FinishEraser, cutting the animation short, takes it exactly once.
 */
#include "Level/XMeter.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/FunctionTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Graphics/DrawParams.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::InternedName;
using Brantle::Vector2;

// These names let FinishEraser find and remove the eraser's objects and its waiting task.
constexpr const char* EraserName = "EraserSprite";
constexpr const char* EraserStarburstName = "EraserStarburst";
constexpr const char* EraseTaskName = "EraseMistakeTask";
// Six strokes of two 0.1 s moves each: 1.2 s of scrubbing after the 0.5 s flight.
constexpr int ScrubStrokes = 6;
constexpr float ScrubSeconds = 0.1f;
constexpr float ScrubSmoothness = 1.2f;

// A task body: it plays the sound once and finishes, so the serial task moves on.
Brantle::TaskStatus PlayEraserSound(AnimatedSpriteObject*, float)
{
    Brantle::BASSSoundManager::PlaySound("SFX_MistakeEraser", 1, 1.0f);
    return Brantle::TaskFinished;
}
} // namespace

InternedName XMeter::MeterName()
{
    static const InternedName name("XMeter");
    return name;
}

XMeter::XMeter(int maxMistakes) : MyMovingObject(MeterName(), Depth), m_maxMistakes(maxMistakes)
{
    m_images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("XMeterImages").Get();
    // Without the list, the meter keeps its default size and Draw shows nothing.
    if (m_images && m_images->GetCount() > 0)
    {
        SetWidth(static_cast<float>(m_images->GetWidth(0)));
        SetHeight(static_cast<float>(m_images->GetHeight(0)));
    }
    if (maxMistakes > MaxShown)
        BRANTLE_LOG("XMeter: %d mistakes allowed, the meter shows at most %d\n", maxMistakes, MaxShown);
}

Brantle::TaskStatus XMeter::AddMistake()
{
    // The count is capped at the maximum: with a maximum of 3 and a count of 3, it stays 3.
    m_count = std::min(m_count + 1, m_maxMistakes);
    return Brantle::TaskFinished;
}

Brantle::TaskStatus XMeter::RemoveMistake()
{
    m_count = std::max(m_count - 1, 0);
    // Marks the pending erase done, so FinishEraser will not take a second X.
    m_eraseApplied = true;
    return Brantle::TaskFinished;
}

void XMeter::FinishEraser()
{
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
    {
        screen->RemoveObjectByName(InternedName(EraserName));
        screen->RemoveObjectByName(InternedName(EraserStarburstName));
    }
    ClearNamedTask(InternedName(EraseTaskName));
    // When the cue point was not reached yet, the cut-short erase still takes its X here. With no
    // eraser running, m_eraseApplied is already true and nothing changes.
    if (!m_eraseApplied)
        RemoveMistake();
}

void XMeter::PlayEraser(const Vector2<float>& from)
{
    // The previous eraser's X goes before a new one starts.
    FinishEraser();
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    if (!screen)
        return;
    // Reset only once a screen is known; with no screen, no erase is left pending.
    m_eraseApplied = false;

    auto* eraser = new AnimatedSpriteObject(InternedName(EraserName), Depth + 5.2f, "EraserSpriteType");
    eraser->SetAlignment(AlignCentre, AlignCentre);
    eraser->SetLocation(from);
    AttachChild(eraser);
    screen->AddObject(eraser);

    auto* starburst =
        new AnimatedSpriteObject(InternedName(EraserStarburstName), Depth + 5.1f, "StarburstSmallSpriteType");
    starburst->SetAlignment(AlignCentre, AlignCentre);
    starburst->SetLocation(eraser->GetLocation());
    eraser->AttachChild(starburst);
    screen->AddObject(starburst);
    if (starburst->GetSpriteType())
        starburst->setAnimation("yellow");
    // The starburst removes itself after 0.5 s.
    starburst->AddTask(Brantle::DelayTask(0.5f, new Brantle::SelfDestructTask));

    Brantle::CuePoint* scrubbed = Brantle::CuePoint::CreateAnonymousCuePoint();
    const Vector2<float> target = GetLocation() + Vector2<float>(10.0f, 10.0f);
    auto* work = new Brantle::SerialTask;
    work->AddTask(new Brantle::LocationTask(target, 0.5f, 2.0f));
    work->AddTask(new FunctionTask<AnimatedSpriteObject>(&PlayEraserSound));
    for (int stroke = 0; stroke < ScrubStrokes; ++stroke)
    {
        // Each stroke swings to target + r and then to target - r, with r drawn from 3 to 7 on
        // each axis.
        const Vector2<float> r(Brantle::RandomFloatInRange(3.0f, 7.0f),
                               Brantle::RandomFloatInRange(3.0f, 7.0f));
        work->AddTask(new Brantle::LocationTask(target + r, ScrubSeconds, ScrubSmoothness));
        work->AddTask(new Brantle::LocationTask(target - r, ScrubSeconds, ScrubSmoothness));
    }
    // Signalled before the eraser goes: a removed participant would no longer be waited for.
    work->AddTask(new Brantle::CuePointTask(scrubbed));
    work->AddTask(new Brantle::SelfDestructTask);
    eraser->AddTask(work);

    // Named so that FinishEraser can clear it. RemoveMistake runs only after the eraser signals.
    SetNamedTask(InternedName(EraseTaskName),
                 new Brantle::SerialTask(new Brantle::CuePointTask(scrubbed),
                                         new FunctionTask<XMeter>(&XMeter::RemoveMistake)));
}

void XMeter::Draw()
{
    namespace Graphics = Brantle::Graphics;
    if (!m_images || m_images->GetCount() == 0 || !IsVisible())
        return;
    // The clamp keeps the RevealedWidths index within 0..3, so a count above 3 shows three X's. A
    // count of 2 reveals 32 pixels.
    const int shown = std::clamp(m_count, 0, MaxShown);
    if (shown == 0)
        return;
    const Vector2<float>& location = GetLocation();
    // A copy of the current draw parameters, with only the alignment and the source rectangle
    // changed. The source rectangle is the revealed width at full height.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.SetHAlign(0).SetVAlign(0);
    params.SetSourceRect(Brantle::Rect<int>(0, 0, RevealedWidths[shown], m_images->GetHeight(0)));
    m_images->Draw(0, location.x, location.y, params, Graphics::GetCurrentCanvas());
}
} // namespace Quillbeck
