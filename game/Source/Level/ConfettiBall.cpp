/*
 * Spawns a confetti burst at the ball's location. Each piece is a child sprite that is added to
 * the current screen and driven by its own task chain. The confetti sheet falls and fades, then
 * removes itself. Each of the twelve stars pops in after a staggered delay, twinkles, hides and
 * signals a shared anonymous cue point. The ball's own task waits on that cue point and then
 * destroys the ball.
 */
#include "Level/ConfettiBall.h"

#include "Base/Random.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/SpriteType.h"
#include "Framework/AlphaTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ParallelTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

const char* const StarTypes[] = {"ConfettiStarYellowSpriteType", "ConfettiStarPinkSpriteType",
                                 "ConfettiStarBlueSpriteType"};

// Pieces whose sprite type is not loaded are left out rather than failing mid-burst.
bool HasSpriteType(const char* name)
{
    return Brantle::ResourcePtr<SpriteType>(name).Get() != nullptr;
}
} // namespace

Brantle::InternedName ConfettiBall::BallName()
{
    static const Brantle::InternedName name("ConfettiBall");
    return name;
}

ConfettiBall::ConfettiBall() : MyMovingObject(BallName(), Depth) {}

void ConfettiBall::Burst()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // With no current screen, nothing is spawned and the ball gets no task, so it never removes
    // itself.
    if (!screen)
        return;
    const Vector2<float> at = GetLocation();

    if (HasSpriteType("ConfettiSpriteType"))
    {
        auto* sheet = new AnimatedSpriteObject(Depth, std::string("ConfettiSpriteType"));
        sheet->SetLocation(at);
        sheet->SetAlignment(AlignCentre, AlignNear);
        // Hidden until its task chain starts, so it does not show before the animation begins.
        sheet->SetVisible(false);
        AttachChild(sheet);
        screen->AddObject(sheet);
        auto* fall = new Brantle::SerialTask(new Brantle::VisibleTask(true), new AnimationTask("default"));
        // Drops 125 pixels over one second. Three quarters of a second in, it starts a
        // quarter-second fade to transparent.
        fall->AddTask(new Brantle::ParallelTask(
            false, new Brantle::LocationTask(Vector2<float>(at.x, at.y + 125.0f), 1.0f, -1.5f),
            Brantle::DelayTask(0.75f, new Brantle::AlphaTask(0.0f, 0.25f))));
        fall->AddTask(new Brantle::SelfDestructTask);
        sheet->AddTask(fall);
    }

    // Every star and the ball itself share this cue point.
    Brantle::CuePoint* allDone = Brantle::CuePoint::CreateAnonymousCuePoint();
    // Start times accumulate. The first star starts between 0.45 and 0.55 seconds, and the twelfth
    // between 1.0 and 2.2 seconds.
    float start = 0.4f;
    for (int i = 0; i < StarCount; ++i)
    {
        const char* type = StarTypes[Brantle::RandomIntInRange(0, 3)];
        const float dx = Brantle::RandomFloatInRange(-75.0f, 75.0f);
        const float dy = Brantle::RandomFloatInRange(100.0f, 300.0f);
        start += Brantle::RandomFloatInRange(0.05f, 0.15f);
        // The random values are drawn before this check, so a skipped star still uses up its share
        // of the delay.
        if (!HasSpriteType(type))
            continue;
        auto* star = new AnimatedSpriteObject(Depth, std::string(type));
        star->SetLocation(Vector2<float>(at.x + dx, at.y + dy));
        star->SetAlignment(AlignCentre, AlignCentre);
        star->SetVisible(false);
        // Starts at zero scale, so the ScaleTask grows it from nothing to full size.
        star->SetScale(Vector2<float>(0.0f, 0.0f));
        AttachChild(star);
        screen->AddObject(star);
        // The twinkle is started with the pop and waited for once the star is full size.
        auto* twinkle = new Brantle::SerialTask(new Brantle::VisibleTask(true), new AnimationTask("default"));
        twinkle->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), 0.5f));
        twinkle->AddTask(new AnimationTask("default", true));
        twinkle->AddTask(new Brantle::VisibleTask(false));
        twinkle->AddTask(new Brantle::CuePointTask(allDone));
        twinkle->AddTask(new Brantle::SelfDestructTask);
        // The delay wraps the whole chain, so the star stays invisible and unscaled until its
        // turn.
        star->AddTask(Brantle::DelayTask(start, twinkle));
    }
    // The ball removes itself only once this cue point task completes.
    AddTask(new Brantle::SerialTask(new Brantle::CuePointTask(allDone), new Brantle::SelfDestructTask));
}
} // namespace Quillbeck
