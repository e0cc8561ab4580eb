/*
 * Plays the mistake notice as one serial task chain built in the constructor: a wait, ShowPose, a
 * wait, ReleaseCrosses, the flight wait, then self-destruction. ShowPose adds the pose sprites and
 * one BigX per mistake as attached children registered with the current screen, keeping the X's in
 * m_crosses. ReleaseCrosses detaches them, removes all but the last and sends the last one flying
 * into the XMeter. DetachAll adds one mistake to the meter at most once per notice, whether the
 * chain ran to its end or the notice went early.
 */
#include "Level/MistakeNotice.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FunctionTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Framework/ParallelTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Level/BigX.h"
#include "Level/XMeter.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

// The pose of one kind: one or two sprites, each placed at an offset from the notice's location
// and drawn at its own depth.
struct MistakeKind
{
    const char* firstSprite;
    Vector2<float> firstOffset;
    float firstDepth;
    const char* secondSprite; // null: none
    Vector2<float> secondOffset;
    float secondDepth;
};

// Indexed by m_kind, which the constructor keeps within 0..KindCount-1; kinds 0 and 3 show two
// sprites, kinds 1 and 2 one.
const MistakeKind Kinds[MistakeNotice::KindCount] = {
    {"BoffoMistakeSpriteType", {-81.0f, -166.0f}, 30.1f, "DabnyMistakeSpriteType", {5.0f, -150.0f}, 30.0f},
    {"BoffoDabnyMistakeSpriteType", {-98.0f, -148.0f}, 30.0f, nullptr, {}, 0.0f},
    {"BoffoDabnyMistakeReverseSpriteType", {-10.0f, -140.0f}, 30.0f, nullptr, {}, 0.0f},
    {"BoffoMistakeSpriteType", {-141.0f, -105.0f}, 30.1f, "DabnyMistakeSpriteType", {45.0f, -94.0f}, 30.0f},
};

constexpr float FlightSmoothness = -1.5f;
} // namespace

Brantle::InternedName MistakeNotice::NoticeName()
{
    static const Brantle::InternedName name("MistakeNotice");
    return name;
}

// An out-of-range kind falls back to 0, so kind 7 or -1 shows the station's pose.
MistakeNotice::MistakeNotice(int mistakeNumber, int kind)
    : MyMovingObject(NoticeName(), Depth), m_mistakeNumber(mistakeNumber),
      m_kind(kind >= 0 && kind < KindCount ? kind : 0)
{
    // Timeline: ShowPose at 0.7 s, ReleaseCrosses at 2.2 s, self-destruction at 2.7 s, which
    // matches GetDuration.
    auto* scene = new Brantle::SerialTask;
    scene->AddTask(new Brantle::TimedTask(PoseDelay));
    scene->AddTask(new FunctionTask<MistakeNotice>(&MistakeNotice::ShowPose));
    scene->AddTask(new Brantle::TimedTask(ShowSeconds));
    scene->AddTask(new FunctionTask<MistakeNotice>(&MistakeNotice::ReleaseCrosses));
    scene->AddTask(new Brantle::TimedTask(FlightSeconds));
    scene->AddTask(new Brantle::SelfDestructTask);
    AddTask(scene);
}

// Expects a current screen; ShowPose checks for one before it adds any part.
void MistakeNotice::AddPart(MyMovingObject* part)
{
    AttachChild(part);
    Brantle::ObjectDatabase::GetCurrent()->AddObject(part);
}

Brantle::TaskStatus MistakeNotice::ShowPose()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // With no screen nothing is shown and m_crosses stays empty, so ReleaseCrosses later has
    // nothing to move.
    if (!screen)
        return Brantle::TaskFinished;
    const MistakeKind& pose = Kinds[m_kind];
    const Vector2<float> location = GetLocation();
    auto* first = new AnimatedSpriteObject(pose.firstDepth, pose.firstSprite);
    first->SetLocation(location + pose.firstOffset);
    AddPart(first);
    if (pose.secondSprite)
    {
        auto* second = new AnimatedSpriteObject(pose.secondDepth, pose.secondSprite);
        second->SetLocation(location + pose.secondOffset);
        AddPart(second);
    }

    // An earlier notice's X's make way for this row.
    screen->RemoveObjectsByType(BigX::TypeName());
    // A zero or negative mistake number shows no X's.
    const int count = m_mistakeNumber > 0 ? m_mistakeNumber : 0;
    for (int i = 0; i < count; ++i)
    {
        auto* cross = new BigX;
        const float width = cross->GetWidth();
        cross->SetAlignment(AlignNear, AlignCentre);
        // Centres the row on the notice: with count 3 and width 40 the near edges sit at -60, -20
        // and 20, so the row spans -60 to 60.
        cross->SetLocation(
            location +
            Vector2<float>(-width * static_cast<float>(count) / 2.0f + static_cast<float>(i) * width, 0.0f));
        AddPart(cross);
        m_crosses.push_back(cross);
    }
    return Brantle::TaskFinished;
}

Brantle::TaskStatus MistakeNotice::ReleaseCrosses()
{
    Brantle::ObjectPtr<XMeter> meter(XMeter::MeterName());
    for (std::size_t i = 0; i < m_crosses.size(); ++i)
    {
        BigX* cross = m_crosses[i];
        DetachChild(cross);
        // Every cross but the last is removed; the last is removed too when no meter is found or
        // its height is zero, which would make the scale below divide by zero.
        if (i + 1 < m_crosses.size() || !meter || cross->GetHeight() <= 0.0f)
        {
            cross->Remove();
            continue;
        }
        // The last one flies into the meter, shrinking to the meter's height;
        // centred on itself so it does not jump when it sets off.
        const Brantle::Rect<float> bounds = meter->GetBounds();
        const Vector2<float> centre(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
        // Example: a meter 30 high and a cross 60 high give a scale of 0.5.
        const float scale = bounds.height / cross->GetHeight();
        cross->SetAlignment(AlignCentre, AlignCentre);
        cross->SetLocation(cross->GetLocation() + Vector2<float>(cross->GetWidth() / 2.0f, 0.0f));
        auto* flight = new Brantle::ParallelTask(
            false, new Brantle::LocationTask(centre, FlightSeconds, FlightSmoothness),
            new Brantle::ScaleTask(Vector2<float>(scale, scale), FlightSeconds, FlightSmoothness));
        // Position and scale animate together, then the cross removes itself; being detached, it
        // keeps flying even if the notice is gone.
        cross->AddTask(new Brantle::SerialTask(flight, new Brantle::SelfDestructTask));
    }
    // Emptied so the crosses are never handled twice.
    m_crosses.clear();
    return Brantle::TaskFinished;
}

void MistakeNotice::DetachAll()
{
    // m_landed keeps a repeated DetachAll from counting the same mistake in the meter again.
    if (!m_landed)
    {
        m_landed = true;
        if (Brantle::ObjectPtr<XMeter> meter(XMeter::MeterName()); meter)
            meter->AddMistake();
    }
    MyMovingObject::DetachAll();
}
} // namespace Quillbeck
