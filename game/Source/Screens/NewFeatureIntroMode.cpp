/*
 * Shows a feature-introduction dialog built from a text, a title and the title's text key. A
 * table, built once on first use, maps 22 text keys to an image resource name and a sprite scale.
 * SetFeatureImage looks the key up and leaves the sprite alone when the key is absent or the
 * sprite is null. Enter fills the layout and schedules the owner sprite to grow from nothing once
 * the slide-in is over. It then attaches the layout and lets the sliding base park it at the
 * start. A click on OkButton pops the screen at once, guarded by m_leaving.
 */
#include "Screens/NewFeatureIntroMode.h"

#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Message.h"
#include "Framework/ScaleTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <map>

namespace Quillbeck
{
namespace
{
const char* const NewFeatureIntroLayout = "NewFeatureIntro";

// One table row: the text key it is found by, the image resource to show, and the scale to draw it
// at.
struct FeatureImage
{
    std::string key;
    std::string image;
    Brantle::Vector2<float> scale;
};

const std::map<std::string, FeatureImage>& FeatureImages()
{
    // A function-local static, so the lambda runs once, on the first lookup, and every later call
    // returns the same map.
    static const std::map<std::string, FeatureImage> table = []
    {
        const FeatureImage rows[] = {
            {"gameintrotext.SoccerMoms", "SoccerMomIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Teens", "TeensIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Kids", "KidsIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.Dads", "DadsIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.BizMen", "BusinessmenIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.CEO", "CEOIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.OldLadies", "OldLadiesIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.RichLadies", "RichLadiesIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.RichMen", "RichMenIntroImage", {0.7f, 0.7f}},
            {"gameintrotext.Rondo", "RondoIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Gift", "GiftIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.BiggerCart", "BiggerCartIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Sweets", "SweetsIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Storage", "StorageIntroImage", {0.5f, 0.5f}},
            {"gameintrotext.BeltStopper", "BeltStopperIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.Advertisements", "AdvertisementsIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.WrappingPaper", "WrappingPaperIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.BiggerStorage", "BiggerStorageIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.SuperSweets", "SuperSweetsIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.TripleGifts", "TripleGiftsIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.BigAds", "BigAdsIntroImage", {1.0f, 1.0f}},
            {"gameintrotext.SuperWrapper", "SuperWrapperIntroImage", {1.0f, 1.0f}},
        };
        std::map<std::string, FeatureImage> built;
        // emplace keeps the first row for a key and ignores any later row with the same key.
        for (const FeatureImage& row : rows)
            built.emplace(row.key, row);
        return built;
    }();
    return table;
}
} // namespace

// Only the start is set, so the rest of the geometry is the default: an overshoot 20 below the
// layout's places, rest at them, and legs of 0.35 and 0.25 seconds.
NewFeatureIntroMode::NewFeatureIntroMode(const std::wstring& text, const std::wstring& label,
                                         const std::string& labelKey)
    : SlidingWindowMode(SlideGeometry().SetStart(Brantle::Vector2<float>(0.0f, -600.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_text(text), m_label(label), m_labelKey(labelKey)
{
}

void NewFeatureIntroMode::SetFeatureImage(const std::string& labelKey, Brantle::ImageSpriteObject* sprite)
{
    const auto found = FeatureImages().find(labelKey);
    // An unlisted key or a null sprite leaves the sprite with whatever the layout gave it.
    if (found == FeatureImages().end() || !sprite)
        return;
    sprite->SetImage(Brantle::ResourcePtr<Brantle::Graphics::Image>(found->second.image).Get());
    // For example, "gameintrotext.Kids" draws KidsIntroImage at 0.7 in both directions, and
    // "gameintrotext.Storage" draws its picture at half size.
    sprite->SetScale(found->second.scale);
}

void NewFeatureIntroMode::Enter()
{
    LoadScreenGroup(L"NewFeatureIntro");
    Brantle::Layout* layout = CreateScreenLayout(NewFeatureIntroLayout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, NewFeatureIntroLayout, "IntroText")
        ->SetText(m_text);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, NewFeatureIntroLayout, "LabelText")
        ->SetText(m_label);
    SetFeatureImage(m_labelKey, RequireLayoutObject<Brantle::ImageSpriteObject>(*this, NewFeatureIntroLayout,
                                                                                "NewFeatureImage"));

    auto* owner = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, NewFeatureIntroLayout, "Boffo");
    // Scale zero keeps the owner invisible while the dialog slides in.
    owner->SetScale(Brantle::Vector2<float>(0.0f, 0.0f));
    // The owner waits GetSlideInTime (0 + 0.35 + 0.25 = 0.6 seconds with this geometry), then
    // grows to full size over OwnerGrowTime, 0.25 seconds.
    owner->AddTask(new Brantle::SerialTask(new Brantle::TimedTask(GetSlideInTime()),
                                           new Brantle::ScaleTask(1.0f, 1.0f, OwnerGrowTime)));
    // Attached after every object is set up, and before the base Enter, which moves the
    // manipulator to the start.
    AttachLayout(layout);
    SlidingWindowMode::Enter();
}

void NewFeatureIntroMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    // Only button clicks matter, and only until the first OkButton click.
    if (message.name != Brantle::ButtonObject::ClickMessageName() || m_leaving)
        return;
    Brantle::Object* sender = GetObject(message.sender);
    if (sender && sender->GetName() == Brantle::InternedName("OkButton"))
    {
        // Closes at once, without sliding out: play starts below.
        m_leaving = true;
        // A plain queued pop: no slide-out, so the dialog vanishes in the frame the click is
        // handled.
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
    }
}
} // namespace Quillbeck
