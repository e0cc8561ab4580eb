/*
 * Builds the owner's meter from a background, a face, a speech bubble with its text and a hidden
 * dummy X meter, and changes their animations when game events arrive. Each reaction starts with
 * ResetReaction, which cancels the delayed tasks an earlier reaction left under one shared task
 * name, restores the visibility of the face and bubble, and removes any jumping-out sprite, so a
 * new event cuts the last one short. Face animation names get Suffix() appended, and
 * m_playerInDanger together with m_look picks the background's animation. Every part is registered
 * with the current screen, or kept in m_unowned when there is none.
 */
#include "Level/MrBoffoMeter.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameTextManager.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ParallelTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Graphics/Font.h"
#include "Level/MyTextSpriteObject.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

// One name shared by every delayed reaction task, so ResetReaction can clear them all with
// ClearNamedTask.
Brantle::InternedName VisibleTaskName()
{
    static const Brantle::InternedName name("BoffoVisibleTask");
    return name;
}

// Without its sprite type (a data set without the owner's art) the look stays as it is.
void Play(AnimatedSpriteObject* sprite, const std::string& animation)
{
    if (sprite->GetSpriteType())
        sprite->setAnimation(animation);
}

// Without a sprite type an empty SerialTask takes the animation's place, so the chains built
// around it keep their shape.
Brantle::Task* PlayTask(AnimatedSpriteObject* sprite, const std::string& animation, int mode)
{
    if (!sprite->GetSpriteType())
        return new Brantle::SerialTask;
    return new AnimationTask(animation, mode);
}
} // namespace

void MrBoffoMeter::Adopt(Brantle::Object* child)
{
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(child);
    else
        m_unowned.emplace_back(child);
}

Brantle::InternedName MrBoffoMeter::MeterName()
{
    static const Brantle::InternedName name("MrBoffoMeter");
    return name;
}

Brantle::InternedName MrBoffoMeter::JumpingOutName()
{
    static const Brantle::InternedName name("BoffoJumpingOut");
    return name;
}

// Each part is placed relative to the meter's location at the time of construction.
MrBoffoMeter::MrBoffoMeter() : MyMovingObject(MeterName(), Depth)
{
    const Vector2<float> at = GetLocation();
    m_background = new AnimatedSpriteObject(Depth + 0.01f, std::string("MrBoffoMeterBGSpriteType"));
    m_background->SetLocation(at);
    AttachChild(m_background);
    Adopt(m_background);

    m_face = new AnimatedSpriteObject(Depth + 0.02f, std::string("MrBoffoMeterSpriteType"));
    m_face->SetLocation(at);
    AttachChild(m_face);
    Adopt(m_face);

    m_bubble = new AnimatedSpriteObject(Depth + 0.02f, std::string("MrBoffoBubbleSpriteType"));
    m_bubble->SetLocation(at + Vector2<float>(63.0f, -99.0f));
    m_bubble->SetVisible(false);
    // The bubble hangs off the face, but its visibility is set on its own, so hiding the face in
    // OnMistake does not hide the bubble.
    m_bubble->SetFollowsParentVisibility(false);
    m_face->AttachChild(m_bubble);
    Adopt(m_bubble);

    m_dummyXMeter = new AnimatedSpriteObject(Depth + 0.04f, std::string("DummyXMeterSpriteType"));
    m_dummyXMeter->SetLocation(at + Vector2<float>(48.0f, 95.0f));
    m_dummyXMeter->SetVisible(false);
    AttachChild(m_dummyXMeter);
    Adopt(m_dummyXMeter);

    m_bubbleText =
        new MyTextSpriteObject(Depth + 0.03f, m_bubble->GetLocation() + Vector2<float>(77.0f, 79.0f), L"",
                               Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika11").Get(),
                               Brantle::ColorF(50.0f / 255.0f, 0.0f, 0.0f, 1.0f), 93.0f);
    m_bubbleText->SetAlignment(AlignCentre, AlignCentre);
    m_bubbleText->SetVisible(false);
    m_bubbleText->SetFollowsParentVisibility(false);
    m_bubble->AttachChild(m_bubbleText);
    Adopt(m_bubbleText);

    Play(m_background, "normal");
    Play(m_face, "normal");
    // Same guard as Play: a part without a sprite type keeps its look.
    if (m_bubble->GetSpriteType())
        m_bubble->SetFrame(0);
    if (m_dummyXMeter->GetSpriteType())
        m_dummyXMeter->SetFrame(0);
}

void MrBoffoMeter::ResetReaction()
{
    m_background->ClearNamedTask(VisibleTaskName());
    m_face->ClearNamedTask(VisibleTaskName());
    m_face->SetVisible(true);
    m_bubble->SetVisible(false);
    m_bubbleText->SetVisible(false);
    m_bubble->ClearNamedTask(VisibleTaskName());
    m_bubbleText->ClearNamedTask(VisibleTaskName());
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->RemoveObjectByName(JumpingOutName());
}

void MrBoffoMeter::OnDollar()
{
    ResetReaction();
    Play(m_face, std::string("gotDollar") + Suffix());
}

void MrBoffoMeter::OnApprovalThumb()
{
    ResetReaction();
    Play(m_face, std::string("gotApproval") + Suffix());
}

void MrBoffoMeter::OnGoalReached()
{
    ResetReaction();
    // While the player is in danger the background keeps its playerInDanger animation; only the
    // face reacts.
    if (!m_playerInDanger)
        Play(m_background, "expert");
    Play(m_face, std::string("gotDollar") + Suffix());
}

void MrBoffoMeter::SetPlayerInDanger(bool inDanger)
{
    // An unchanged state replays nothing, so a repeated call does not restart the background
    // animation.
    if (inDanger == m_playerInDanger)
        return;
    m_playerInDanger = inDanger;
    // Leaving danger returns the background to expert when m_look is 1, otherwise to normal.
    Play(m_background, inDanger ? "playerInDanger" : (m_look == 1 ? "expert" : "normal"));
}

void MrBoffoMeter::OnMistake()
{
    ResetReaction();
    // Outburst timeline: right away the face hides and the dummy X meter shows; after
    // OutburstSeconds the background and face turn angry, the face shows again, the dummy hides
    // and the jumping sprite removes itself.
    m_background->SetNamedTask(
        VisibleTaskName(),
        Brantle::DelayTask(OutburstSeconds, PlayTask(m_background, "angry", AnimationTask::ModeInterrupt)));

    m_face->SetVisible(false);
    m_face->SetNamedTask(
        VisibleTaskName(),
        Brantle::DelayTask(OutburstSeconds,
                           new Brantle::ParallelTask(
                               false,
                               PlayTask(m_face, std::string("angry") + Suffix(), AnimationTask::ModeSet),
                               new Brantle::VisibleTask(true))));

    m_dummyXMeter->SetVisible(true);
    m_dummyXMeter->SetNamedTask(VisibleTaskName(),
                                Brantle::DelayTask(OutburstSeconds, new Brantle::VisibleTask(false)));

    auto* jumping =
        new AnimatedSpriteObject(JumpingOutName(), Depth + 1.5f, std::string("MrBoffoJumpingOutSpriteType"));
    // A fixed screen position, not an offset from the meter.
    jumping->SetLocation(Vector2<float>(-6.0f, 432.0f));
    Play(jumping, "default");
    jumping->AddTask(Brantle::DelayTask(OutburstSeconds, new Brantle::SelfDestructTask));
    // With no screen the jumping sprite is deleted at once and never shown.
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(jumping);
    else
        delete jumping;
}

// The bubble stays visible for BubbleSeconds; its text appears after BubbleTextDelay and hides
// BubbleTextSeconds later. The generic warning sound always plays, and final adds the shift-ending
// sound.
void MrBoffoMeter::Warn(const char* reaction, const char* textKey, bool final)
{
    ResetReaction();
    Play(m_face, std::string(reaction) + Suffix());
    Play(m_bubble, "default");
    m_bubbleText->SetText(GameTextManager::Instance()->GetText(textKey));
    m_bubble->SetVisible(true);
    m_bubble->SetNamedTask(VisibleTaskName(),
                           Brantle::DelayTask(BubbleSeconds, new Brantle::VisibleTask(false)));
    m_bubbleText->SetNamedTask(
        VisibleTaskName(),
        Brantle::DelayTask(
            BubbleTextDelay,
            new Brantle::SerialTask(new Brantle::VisibleTask(true),
                                    Brantle::DelayTask(BubbleTextSeconds, new Brantle::VisibleTask(false)))));
    Brantle::BASSSoundManager::PlaySound("SFX_BoffoGenericWarning", 1, 1.0f);
    if (final)
        Brantle::BASSSoundManager::PlaySound("SFX_BoffoShiftEndingWarning", 1, 1.0f);
}

void MrBoffoMeter::WarnShiftEnding()
{
    Warn("shiftEnding", "gametext.boffoWarning1", false);
}

void MrBoffoMeter::WarnShiftEndingFinal()
{
    // The only warning that plays both sounds.
    Warn("shiftEnding", "gametext.boffoWarning2", true);
}

void MrBoffoMeter::ShowQuotaReached()
{
    Warn("quotaReached", "gametext.boffoQuotaReached", false);
}

void MrBoffoMeter::ShowTimeOver()
{
    Warn("timeOver", "gametext.boffoTimeOver", false);
}
} // namespace Quillbeck
