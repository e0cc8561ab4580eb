/*
 * Builds the dollar meter's child parts at fixed offsets, counts arriving dollars and draws the
 * tube. The constructor makes the head sprite, the arrival effect, the three labels and, only in
 * endless mode, the overtime counter. It sets the goals last, because UpdateText writes to the
 * count label. OnDollarArrived compares the goal states before and after each increment, so each
 * transition's animation, look change and sounds happen once. The arrival effect and the tutorial
 * event repeat for every dollar. Draw layers the tube, the clipped fill and the overlay, using
 * GetFillFraction.
 */
#include "Level/DollarMeter.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Level/DollarText.h"
#include "Level/LevelManager.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

const Brantle::ColorF White(1.0f, 1.0f, 1.0f, 1.0f);
const Brantle::ColorF CountColor(0.196f, 0.0f, 0.0f, 1.0f);
const Brantle::ColorF ReachedColor(0.686f, 0.0f, 0.0f, 1.0f);

Brantle::Graphics::Font* FontNamed(const char* name)
{
    return Brantle::ResourcePtr<Brantle::Graphics::Font>(name).Get();
}

void PlayOnce(const char* sound)
{
    Brantle::BASSSoundManager::PlaySound(sound, 1, 1.0f);
}

std::wstring Dollars(int amount)
{
    // For example, 125 becomes "$125".
    return L"$" + std::to_wstring(amount);
}
} // namespace

Brantle::InternedName DollarMeter::MeterName()
{
    static const Brantle::InternedName name("DollarMeter");
    return name;
}

DollarMeter::DollarMeter(int goal, int expertGoal) : MyMovingObject(MeterName(), Depth)
{
    // Read once here. A change of mode later does not affect an existing meter.
    m_endless = LevelManager::Instance()->IsEndlessMode();
    m_images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("DollarMeterImages").Get();

    if (m_endless)
    {
        // Only endless meters have an overtime counter. It stays hidden until the quota is first
        // reached.
        m_overtimeText = new DollarText(Depth + 0.01f, 0, 3, true);
        m_overtimeText->SetLocation(Vector2<float>(41.0f, 40.0f));
        m_overtimeText->SetAlignment(AlignCentre, AlignCentre);
        m_overtimeText->Hide();
        AddChild(m_overtimeText);
    }

    m_topSprite = new AnimatedSpriteObject(Depth, "DollarMeterTopSpriteType");
    m_topSprite->SetLocation(Vector2<float>(0.0f, 0.0f));
    Animate(m_topSprite, m_endless ? "endless-normal" : "normal");
    AddChild(m_topSprite);

    m_increaseEffect = new AnimatedSpriteObject(Depth + 0.2f, "DollarMeterIncreaseEffectSpriteType");
    // Beside the head, clear of the pause button above the meter.
    m_increaseEffect->SetLocation(m_endless ? Vector2<float>(46.0f, 33.0f) : Vector2<float>(100.0f, 14.0f));
    m_increaseEffect->SetAlignment(AlignCentre, AlignNear);
    Animate(m_increaseEffect, "default");
    m_increaseEffect->Hide();
    AddChild(m_increaseEffect);

    // Without the image list, the tube and overlay add no height.
    const float tubeHeight =
        m_images ? static_cast<float>(m_images->GetHeight(m_endless ? EndlessTube : NormalTube)) : 0.0f;
    const float overlayHeight = m_images ? static_cast<float>(m_images->GetHeight(Overlay)) : 0.0f;
    SetWidth(m_topSprite->GetWidth());
    // The tube adds to the height only in endless mode. Otherwise the height is the head plus the
    // overlay.
    SetHeight(m_topSprite->GetHeight() + (m_endless ? tubeHeight : 0.0f) + overlayHeight);

    const float labelX = m_endless ? 46.0f : 38.0f;
    m_goalLabel = new MyTextSpriteObject(Depth + 0.01f, Vector2<float>(labelX, m_endless ? 80.0f : 14.0f),
                                         GameTextManager::Instance()->GetText("gametext.NormalSaleGoal"),
                                         FontNamed("Futura8"), White);
    m_goalAmountText =
        new MyTextSpriteObject(Depth + 0.01f, Vector2<float>(labelX, m_endless ? 96.0f : 30.0f),
                               Dollars(goal), FontNamed("Futura12"), White);
    m_countText = new MyTextSpriteObject(Depth + 0.01f, Vector2<float>(labelX, m_endless ? 115.0f : 49.0f),
                                         std::wstring(), FontNamed("Futura10"), CountColor);
    for (MyTextSpriteObject* label : {m_goalLabel, m_goalAmountText, m_countText})
    {
        label->SetAlignment(AlignCentre, AlignCentre);
        AddChild(label);
    }
    // Must come after the labels exist, because UpdateText sets the count text.
    SetGoals(goal, expertGoal);
}

void DollarMeter::AddChild(MyMovingObject* child)
{
    // Children are placed by offset from the meter, which is still at (0, 0)
    // here and moved afterwards; they follow it.
    child->SetLocation(child->GetLocation() + GetLocation());
    AttachChild(child);
    // When a screen is current it takes the child. Otherwise the meter keeps it and deletes it in
    // its destructor.
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(child);
    else
        m_ownChildren.push_back(child);
}

DollarMeter::~DollarMeter()
{
    for (MyMovingObject* child : m_ownChildren)
        delete child;
}

void DollarMeter::Animate(AnimatedSpriteObject* sprite, const char* animation)
{
    // Without the sprite type the part simply shows nothing.
    if (sprite->GetSpriteType())
        sprite->setAnimation(animation);
}

void DollarMeter::SetGoals(int goal, int expertGoal)
{
    m_goal = goal;
    m_expertGoal = expertGoal;
    UpdateText();
}

void DollarMeter::UpdateText()
{
    // For example, in endless mode with a quota of 50 and a count of 63, the count shows $50 and
    // the overtime counter shows 13. If that counter measured 90 pixels wide, it would be scaled
    // to 60/90, about 0.67.
    int shown = m_count;
    if (m_endless && IsGoalReached())
    {
        shown = m_goal;
        if (m_overtimeText)
        {
            // The scale is reset first, so every update starts from full size before deciding
            // whether to shrink.
            m_overtimeText->SetScale(Vector2<float>(1.0f, 1.0f));
            m_overtimeText->SetValue(m_count - m_goal);
            const float width = m_overtimeText->GetWidth();
            if (width > OvertimeWidth)
                m_overtimeText->SetScale(Vector2<float>(OvertimeWidth / width, OvertimeWidth / width));
        }
    }
    m_countText->SetText(Dollars(shown));
}

void DollarMeter::ShowReachedLook()
{
    m_goalLabel->SetColor(ReachedColor);
    m_goalLabel->SetFont(FontNamed("TwCen9"));
    m_goalAmountText->SetColor(ReachedColor);
    m_goalAmountText->SetFont(FontNamed("Futura12"));
    m_countText->SetColor(CountColor);
    m_countText->SetFont(FontNamed("Futura10"));
}

Brantle::TaskStatus DollarMeter::OnDollarArrived()
{
    // The goal states before the increment let each threshold's effects run only on the dollar
    // that crosses it.
    const bool wasGoalReached = IsGoalReached();
    const bool wasExpertReached = IsExpertGoalReached();
    const bool wasOverGoal = IsOverGoal();

    ++m_count;
    UpdateText();

    const Vector2<float>& location = GetLocation();
    if (IsGoalReached())
    {
        if (m_endless)
            TutorialEventManager::Instance()->FireEvent(TutorialEventType::EndlessQuotaReached,
                                                        location + Vector2<float>(73.0f, 126.0f));
        else
            TutorialEventManager::Instance()->FireEvent(TutorialEventType::GoalReached,
                                                        location + Vector2<float>(65.0f, 59.0f));
    }

    // Needs an expert goal. With a goal of 100 and an expert goal of 150, this fires on the 101st
    // dollar.
    if (!wasOverGoal && IsOverGoal())
    {
        if (!m_endless)
            Animate(m_topSprite, "goalAchieved");
        ShowReachedLook();
        m_goalLabel->SetText(GameTextManager::Instance()->GetText("gametext.OverachieverSaleGoal"));
        m_goalAmountText->SetText(Dollars(m_expertGoal));
    }

    // The else below means a dollar that reaches the expert goal never also plays the plain goal
    // sounds.
    if (!wasExpertReached && IsExpertGoalReached())
    {
        auto* burst = new AnimatedSpriteObject(Depth + 0.1f, "DollarMeterSuperQuotaEffectSpriteType");
        burst->SetLocation(Vector2<float>(38.0f, 30.0f));
        burst->SetAlignment(AlignCentre, AlignCentre);
        Animate(burst, "default");
        AddChild(burst);
        Animate(m_topSprite, "expertGoalAchieved");
        PlayOnce("SFX_ExpertScoreAchieved");
        PlayOnce("SFX_GoalComplete");
    }
    else if (!wasGoalReached && IsGoalReached())
    {
        if (m_endless)
        {
            Animate(m_topSprite, "endless-goalAchieved");
            ShowReachedLook();
        }
        // With an expert goal this plays the normal-score sound. Without one it plays the
        // overtime-quota sound.
        PlayOnce(HasExpertGoal() ? "SFX_NormalScoreAchieved" : "SFX_OvertimeQuotaAchieved");
        PlayOnce("SFX_GoalComplete");
        if (m_endless)
        {
            // In endless mode the arrival effect moves beside the head once the quota is met.
            m_increaseEffect->SetLocation(location + Vector2<float>(104.0f, 20.0f));
            if (m_overtimeText)
                m_overtimeText->Show();
        }
    }

    m_increaseEffect->Show();
    // Each arrival replaces the pending hide task, so the effect stays visible until one second
    // after the last dollar.
    m_increaseEffect->SetNamedTask(Brantle::InternedName("DollarFlyInAnimation"),
                                   Brantle::DelayTask(1.0f, new Brantle::VisibleTask(false)));
    return Brantle::TaskFinished;
}

Brantle::Vector2<float> DollarMeter::GetDollarTarget() const
{
    const Vector2<float>& location = GetLocation();
    // Normal meters aim at the goal amount's offset.
    if (!m_endless)
        return location + Vector2<float>(38.0f, 30.0f);
    // In endless mode dollars aim at the overtime counter once the quota is met, and at the goal
    // amount's offset before that.
    return location + (IsGoalReached() ? Vector2<float>(41.0f, 40.0f) : Vector2<float>(46.0f, 96.0f));
}

float DollarMeter::GetFillFraction() const
{
    // For example, with a goal of 100 and an expert goal of 150, a count of 120 fills 20/50 = 0.4
    // of the second tube. A count of 60 fills 0.6 of the first. Without an expert goal, counts
    // past the goal stay at 1.
    int filled = m_count;
    int span = m_goal;
    if (IsOverGoal())
    {
        filled = m_count - m_goal;
        span = m_expertGoal - m_goal;
    }
    // A goal of 0 or less shows a full tube rather than dividing by zero.
    if (span <= 0)
        return 1.0f;
    return std::min(static_cast<float>(filled) / static_cast<float>(span), 1.0f);
}

void DollarMeter::Draw()
{
    namespace Graphics = Brantle::Graphics;
    if (!m_images || !IsVisible())
        return;
    // Endless mode always uses its own tube. Otherwise the expert tube appears only after passing
    // the goal.
    const int tube = m_endless ? EndlessTube : (IsOverGoal() ? ExpertTube : NormalTube);
    const Vector2<float>& location = GetLocation();
    // Centres the tube's width under the head sprite.
    const float cx = location.x + m_topSprite->GetWidth() * 0.5f -
                     static_cast<float>(m_images->GetWidth(NormalTube)) * 0.5f;
    const float ty = location.y + m_topSprite->GetHeight();
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.SetHAlign(0).SetVAlign(0);
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    m_images->Draw(tube, cx, ty, params, canvas);

    const int fillHeight = m_images->GetHeight(Fill);
    // For example, a 200-pixel fill at 0.4 shows 80 rows, drawn from ty + 120 so the fill rises
    // from the bottom.
    const int shown = static_cast<int>(static_cast<float>(fillHeight) * GetFillFraction());
    if (shown > 0)
    {
        Graphics::DrawParams fill = params;
        // The meter may be wider than the fill image; the renderer takes no
        // source rectangle beyond the image.
        const int width = std::min(static_cast<int>(GetWidth()), m_images->GetWidth(Fill));
        fill.SetSourceRect(Brantle::Rect<int>(0, 0, width, shown));
        m_images->Draw(Fill, cx, ty + static_cast<float>(fillHeight - shown), fill, canvas);
    }
    // The overlay is aligned to the bottom of whichever tube was drawn.
    m_images->Draw(Overlay, cx,
                   ty + static_cast<float>(m_images->GetHeight(tube) - m_images->GetHeight(Overlay)), params,
                   canvas);
}
} // namespace Quillbeck
