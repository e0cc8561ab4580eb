/*
 * Runs the merit badge board and, when given a newly earned badge, the award show on top of it.
 * Enter loads the MeritBadge group, shows each badge and label the level manager reports as
 * earned, calls PlayBadgeAward for a badge in range, and starts the board's cross-fading stars.
 * PlayBadgeAward reads its tunables through AwardTimes, then gives the dim rectangle, spotlight,
 * texts, stars, other badges, new badge and sparkles their own tasks. All of these tasks share one
 * timeline: spotlight, pop-up (grow plus settle), hold, then fade. HandleMessage pops the screen
 * on the first "OK" click.
 */
#include "Screens/MeritBadgeMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/CatmullRomPathTask.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/AlphaTask.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/LocationTask.h"
#include "Framework/RepeatingTask.h"
#include "Framework/ScaleTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Level/LevelManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/DimRectObject.h"

#include <cmath>
#include <vector>

using Brantle::Vector2;

namespace Quillbeck
{
namespace
{
constexpr const char* BoardLayout = "MeritBadgeLayout";
constexpr const char* AwardLayout = "MeritBadgeUnlockLayout";
// The name under which each award star's twinkle is set, so that RemoveStarAnimateTask can clear
// that task alone.
constexpr const char* StarAnimateList = "StarAnimateTask";
constexpr float DimAlpha = 0.6f;
constexpr float SparkleDepth = 230.0f;
constexpr float BoardStarFadeSeconds = 1.0f;

// Positions of the five award sparkles, relative to the new badge's label.
const Vector2<float> SparkleOffsets[] = {
    {5.0f, 7.0f}, {79.0f, 18.0f}, {25.0f, -20.0f}, {85.0f, -35.0f}, {42.0f, 32.0f}};

std::string BadgeObject(int badge)
{
    // Layout object names are built from MeritBadgeNames, so badge must be a valid index into that
    // table.
    return std::string("MeritBadge") + MeritBadgeNames[badge];
}
std::string LabelObject(int badge)
{
    return std::string("MeritBadgeLabel") + MeritBadgeNames[badge];
}

// The tunables of the award show. None has a default: a missing one is named
// in the log and the show is skipped.
struct AwardTimes
{
    // These stay at zero only when ReadAll reports failure, and then the show is not built.
    float spotlight = 0, grow = 0, settle = 0, smoothing = 0, hold = 0, twinkle = 0, fade = 0;
    float flight = 0, flightSmoothing = 0, bounceHeight = 0, bounceTime = 0, bounceSmoothing = 0;
    // overshoot is the scale reached before settling to 1. The two starts are where a customer or
    // goodie badge first appears. offsets are the points the badge passes through before its home.
    Vector2<float> overshoot, customerStart, goodieStart;
    std::vector<Vector2<float>> offsets;
    std::string missing;

    template <class T> void Read(const char* name, T& value)
    {
        // A present resource is copied. For an absent one, only the first missing name is kept,
        // and that name is what the log line reports.
        const T* found = Brantle::ResourcePtr<T>(name).Get();
        if (found)
            value = *found;
        else if (missing.empty())
            missing = name;
    }

    bool ReadAll()
    {
        // Every value is read even after one is missing; success means none was missing.
        Read("SpotlightScaleTime", spotlight);
        Read("OtherScaleTime", grow);
        Read("ScaleOvershoot", overshoot);
        Read("ScaleOvershootTime", settle);
        Read("ScaleSmoothing", smoothing);
        Read("StarSparkleTime", hold);
        Read("StarAnimateTime", twinkle);
        Read("FadeOutTime", fade);
        Read("BadgeMoveTime", flight);
        Read("BadgeMoveSmoothing", flightSmoothing);
        Read("CustomerBadgeStart", customerStart);
        Read("GoodieBadgeStart", goodieStart);
        Read("BadgeOffsets", offsets);
        Read("BadgeBounceHeight", bounceHeight);
        Read("BadgeBounceTime", bounceTime);
        Read("BadgeBounceSmoothing", bounceSmoothing);
        return missing.empty();
    }

    // Length of the pop-up phase: growing to overshoot, then settling back to 1.
    float PopUp() const { return grow + settle; }
};

// Pop up after the spotlight, hold, fade and go.
Brantle::SerialTask* PopUpHoldFade(const AwardTimes& t)
{
    // Waits spotlight, scales to overshoot over grow, back to 1 over settle, waits hold, fades to
    // 0 over fade, then removes the object. With spotlight 0.5, grow 0.3, settle 0.2 and hold 2,
    // the fade starts at 3.0.
    auto* task = new Brantle::SerialTask(new Brantle::TimedTask(t.spotlight));
    task->AddTask(new Brantle::ScaleTask(t.overshoot, t.grow, t.smoothing));
    task->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), t.settle, t.smoothing));
    task->AddTask(new Brantle::TimedTask(t.hold));
    task->AddTask(new Brantle::AlphaTask(0.0f, t.fade));
    task->AddTask(new Brantle::SelfDestructTask());
    return task;
}

// Stops the twinkle where it stands, so the fade starts from the stars' alpha.
Brantle::TaskStatus RemoveStarAnimateTask(Brantle::Object* object, float)
{
    object->ClearNamedTask(Brantle::InternedName(StarAnimateList));
    // Finishing at once lets the serial task go straight on to the fade.
    return Brantle::TaskFinished;
}

void Twinkle(Brantle::ImageSpriteObject* stars, const AwardTimes& t, float first, float second)
{
    // The stars start invisible and, once the pop-up ends, swing between alpha first and second
    // every twinkle under the named task. The ending runs as a separate unnamed task: at the end
    // of hold, it clears the named twinkle, fades to 0 and removes the stars, without removing
    // itself along with the twinkle.
    stars->SetAlpha(0.0f);
    stars->SetNamedTask(
        Brantle::InternedName(StarAnimateList),
        new Brantle::SerialTask(new Brantle::TimedTask(t.spotlight + t.PopUp()),
                                new Brantle::RepeatingTask(new Brantle::AlphaTask(first, t.twinkle),
                                                           new Brantle::AlphaTask(second, t.twinkle))));
    auto* main = new Brantle::SerialTask(new Brantle::TimedTask(t.spotlight + t.PopUp() + t.hold));
    main->AddTask(new FunctionTask<Brantle::Object>(&RemoveStarAnimateTask));
    main->AddTask(new Brantle::AlphaTask(0.0f, t.fade));
    main->AddTask(new Brantle::SelfDestructTask());
    stars->AddTask(main);
}

// Where the badge rests on the board: the centre of its picture.
Vector2<float> BadgeHome(const Brantle::ImageSpriteObject& badge)
{
    // Floors half the image size and adds it to the layout location. PlayBadgeAward takes this
    // before it changes the badge's alignment and location. An image of 61x40 at (200, 100) gives
    // (230, 120); with no image, the location itself is returned.
    const Brantle::Graphics::Image* image = badge.GetImage();
    const float w = image ? static_cast<float>(image->GetWidth()) : 0.0f;
    const float h = image ? static_cast<float>(image->GetHeight()) : 0.0f;
    return badge.GetLocation() + Vector2<float>(std::floor(w * 0.5f), std::floor(h * 0.5f));
}
} // namespace

MeritBadgeMode::MeritBadgeMode(int newBadge)
    : ApplicationMode(Brantle::ModeDrawKind::Modal), m_newBadge(newBadge)
{
}

// The badge and label objects for every index, and "OK", are required from the board layout
// whether or not the badge is earned.
void MeritBadgeMode::Enter()
{
    LoadScreenGroup(L"MeritBadge");
    CreateScreenLayout(BoardLayout);
    LevelManager* manager = LevelManager::Instance();
    for (int badge = 0; badge < MeritBadgeType::Count; ++badge)
    {
        const bool earned = manager->IsMeritBadgeEarned(badge);
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, BadgeObject(badge).c_str())
            ->SetVisible(earned);
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, LabelObject(badge).c_str())
            ->SetVisible(earned);
    }
    RequireLayoutObject<Brantle::Object>(*this, BoardLayout, "OK");

    // NoBadge and any number outside 0 to Count-1 leave m_showingAward false and show only the
    // board.
    if (m_newBadge >= 0 && m_newBadge < MeritBadgeType::Count)
        m_showingAward = PlayBadgeAward();

    // Two pairs of stars cross-fade with a period of 2 s.
    for (const char* name : {"Stars11", "Stars12", "Stars21", "Stars22"})
    {
        auto* stars = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, name);
        // name[6] is the second digit. Stars11 and Stars21 start lit and fade out, while Stars12
        // and Stars22 start dark and fade in, so with one-second fades each pair swaps every
        // second.
        const bool lit = name[6] == '1';
        stars->SetAlpha(lit ? 1.0f : 0.0f);
        stars->AddTask(
            new Brantle::RepeatingTask(new Brantle::AlphaTask(lit ? 0.0f : 1.0f, BoardStarFadeSeconds),
                                       new Brantle::AlphaTask(lit ? 1.0f : 0.0f, BoardStarFadeSeconds)));
    }
}

void MeritBadgeMode::Activate()
{
    MenuMusic::Instance()->Play();
}

bool MeritBadgeMode::PlayBadgeAward()
{
    const int b = m_newBadge;
    auto* badge = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, BadgeObject(b).c_str());
    auto* label = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, LabelObject(b).c_str());
    // The new badge is shown even when the manager does not report it yet;
    // its label keeps the board's answer.
    badge->SetVisible(true);

    AwardTimes t;
    // Nothing of the show is built unless every value was read, but the new badge has already been
    // made visible above.
    if (!t.ReadAll())
    {
        Brantle::Log::Printf(Brantle::Log::Get(),
                             "MeritBadgeMode: no award value \"%s\"; the board opens without the show\n",
                             t.missing.c_str());
        return false;
    }
    // Badges numbered from BusinessMen upward count as customer badges and take the customer text
    // and start point; lower numbers are goodie badges.
    const bool customer = b >= MeritBadgeType::BusinessMen;

    CreateScreenLayout(AwardLayout);
    auto* spotlight = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "Spotlight");
    auto* starburst = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "Starburst");
    auto* goodieText =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "GoodieQualifyText");
    auto* customerText =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "CustomerQualifyText");
    auto* nameText = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "BadgeNameText");
    auto* stars1 = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "Stars1");
    auto* stars2 = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AwardLayout, "Stars2");

    // The dim rectangle waits through spotlight, pop-up and hold, then fades out with the rest and
    // removes itself.
    auto* dim = new DimRectObject(DimAlpha);
    auto* dimTask = new Brantle::SerialTask(new Brantle::TimedTask(t.spotlight + t.PopUp() + t.hold));
    dimTask->AddTask(new Brantle::AlphaTask(0.0f, t.fade));
    dimTask->AddTask(new Brantle::SelfDestructTask());
    dim->AddTask(dimTask);
    AddObject(dim);

    // The spotlight opens sideways from a horizontal scale of 0 during the spotlight phase, then
    // waits out pop-up and hold, so that its fade lines up with the others.
    spotlight->SetScale(Vector2<float>(0.0f, 1.0f));
    auto* light =
        new Brantle::SerialTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), t.spotlight, t.smoothing));
    light->AddTask(new Brantle::TimedTask(t.PopUp() + t.hold));
    light->AddTask(new Brantle::AlphaTask(0.0f, t.fade));
    light->AddTask(new Brantle::SelfDestructTask());
    spotlight->AddTask(light);

    // Only the text for the badge's kind stays; the other one is removed.
    Brantle::ImageSpriteObject* qualify = customer ? customerText : goodieText;
    (customer ? goodieText : customerText)->Remove();
    const std::string nameImage = std::string("MeritBadgeText") + MeritBadgeNames[b] + "Img";
    // The picture is the image resource "MeritBadgeText" plus the badge name plus "Img".
    nameText->SetImage(Brantle::ResourcePtr<Brantle::Graphics::Image>(nameImage).Get());
    for (Brantle::ImageSpriteObject* popUp : {starburst, qualify, nameText})
    {
        popUp->SetScale(Vector2<float>(0.0f, 0.0f));
        popUp->AddTask(PopUpHoldFade(t));
    }

    // Opposite phases: stars1 goes to 1 then 0, and stars2 goes to 0 then 1, so one brightens as
    // the other dims.
    Twinkle(stars1, t, 1.0f, 0.0f);
    Twinkle(stars2, t, 0.0f, 1.0f);

    // The layout puts the badges at depth 101, in front of the dim rectangle:
    // the other earned badges wait unseen and come back as the dim fades.
    for (int other = 0; other < MeritBadgeType::Count; ++other)
    {
        auto* sprite =
            RequireLayoutObject<Brantle::ImageSpriteObject>(*this, BoardLayout, BadgeObject(other).c_str());
        // The new badge is skipped because it flies in, and badges that are not earned stay
        // hidden. Every other badge drops to alpha 0 and fades back in over fade once the hold
        // ends.
        if (other == b || !sprite->IsVisible())
            continue;
        sprite->SetAlpha(0.0f);
        sprite->AddTask(
            Brantle::DelayTask(t.spotlight + t.PopUp() + t.hold, new Brantle::AlphaTask(1.0f, t.fade)));
    }
    // Taken before the scale, alignment and location change below, so home reflects the layout's
    // position.
    const Vector2<float> home = BadgeHome(*badge);
    badge->SetScale(Vector2<float>(0.0f, 0.0f));
    badge->SetHAlign(1);
    badge->SetVAlign(1);
    badge->SetLocation(customer ? t.customerStart : t.goodieStart);
    std::vector<Vector2<float>> path = t.offsets;
    path.push_back(home);
    // The badge pops up like the texts, flies the BadgeOffsets points to home after the hold, then
    // bounces between home and home shifted by bounceHeight in y. The bounce has no fade or end,
    // so the badge keeps bobbing on the board.
    auto* flight = new Brantle::SerialTask(new Brantle::TimedTask(t.spotlight));
    flight->AddTask(new Brantle::ScaleTask(t.overshoot, t.grow, t.smoothing));
    flight->AddTask(new Brantle::ScaleTask(Vector2<float>(1.0f, 1.0f), t.settle, t.smoothing));
    flight->AddTask(new Brantle::TimedTask(t.hold));
    flight->AddTask(new CatmullRomPathTask(path, t.flight, t.flightSmoothing));
    flight->AddTask(
        new Brantle::RepeatingTask(new Brantle::LocationTask(home, t.bounceTime, t.bounceSmoothing),
                                   new Brantle::LocationTask(home + Vector2<float>(0.0f, t.bounceHeight),
                                                             t.bounceTime, t.bounceSmoothing)));
    badge->AddTask(flight);

    for (const Vector2<float>& offset : SparkleOffsets)
    {
        auto* sparkle = new AnimatedSpriteObject(SparkleDepth, "UISparkleSpriteType");
        sparkle->SetLocation(label->GetLocation() + offset);
        sparkle->SetAlignment(1, 1);
        sparkle->SetVisible(false);
        // Each sparkle waits a random 0 to 2.5 plus the whole show, then loops: a random 1 to 3
        // pause, show, play once, hide.
        auto* task = new Brantle::SerialTask(new RandomDelayTask(0.0f, 2.5f));
        task->AddTask(new Brantle::TimedTask(t.spotlight + t.PopUp() + t.hold));
        auto* round =
            new Brantle::RepeatingTask(new RandomDelayTask(1.0f, 3.0f), new Brantle::VisibleTask(true));
        round->AddTask(new AnimationTask("default", true));
        round->AddTask(new Brantle::VisibleTask(false));
        task->AddTask(round);
        sparkle->AddTask(task);
        AddObject(sparkle);
    }

    Brantle::BASSSoundManager::PlaySound("SFX_RequestFulfilled", 1, 1.0f);
    return true;
}

void MeritBadgeMode::HandleMessage(const Brantle::Message& message)
{
    // m_closing makes the pop happen only once, even if "OK" is clicked again before the screen
    // leaves. The show's tasks are not waited for.
    if (m_closing || !IsButtonClick(message, "OK"))
        return;
    m_closing = true;
    QueueScreenChange(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
