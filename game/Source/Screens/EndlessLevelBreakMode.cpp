/*
 * Runs the shop screen between endless shifts: one row per powerup slot shows what the slot owns,
 * and a second column offers its next powerup with a price and a buy button. Enter builds the
 * layout, the cash counter, the sparkle and the animated character, then calls RebuildGrid, which
 * rebuilds both columns from the current EndlessGame slots and cash. Row objects are named "<Word>
 * <slot>", and HandleMessage parses these names back to find the slot to buy from or to describe.
 * Clicks count only after two updates since the last Activate; "NextShift" queues the change back
 * to play.
 */
#include "Screens/EndlessLevelBreakMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/ColorF.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Foundation/SpriteType.h"
#include "Foundation/TaskSequences.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Level/DollarText.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/GoodieInfoRollover.h"

#include <cstdio>

namespace Quillbeck
{
namespace
{
using Brantle::InternedName;
using Brantle::Vector2;

// Every required object (poster, info bubble, info text, NextShift) is looked up in this layout by
// name.
constexpr const char* EndlessLevelBreakLayout = "EndlessLevelBreak";

// Row i sits RowStep × i below its column's origin; for example, row 2 is 80 below.
constexpr float RowStep = 40.0f;
const Vector2<float> OwnedOrigin(223.0f, 97.0f);
const Vector2<float> BuyOrigin(486.0f, 97.0f);
// A buy row from its origin: the icon's centre, the label's left end and the
// price's centre, which stands on the tag drawn at the right end of the buy
// button (tools/make-endless-images.py); the longest label ends before the tag.
const Vector2<float> BuyIconOffset(30.0f, 17.0f);
const Vector2<float> BuyLabelOffset(54.0f, 18.0f);
const Vector2<float> BuyPriceOffset(247.0f, 15.0f);
const Vector2<float> CashLocation(174.0f, 522.0f);
const Vector2<float> SparkleLocation(180.0f, 469.0f);
const Vector2<float> CharacterLocation(21.0f, 259.0f);
const Vector2<float> EyesLocation(62.0f, 317.0f);

// These values only set the stacking order of the screen's pieces. The disabled overlay sits
// between the labels and the info rollover, and each paired value (cash and sparkle, character and
// eyes) keeps the second just past the first.
constexpr float LabelDepth = 4.0f;
constexpr float PriceDepth = 4.1f;
constexpr float InfoDepth = 6.0f;
constexpr float ButtonDepth = 2.0f;
constexpr float OverlayDepth = 5.0f;
constexpr float CashDepth = 12.1f;
constexpr float SparkleDepth = 12.2f;
constexpr float CharacterDepth = 11.0f;
constexpr float EyesDepth = 11.1f;

const Brantle::ColorF LabelColor(1.0f, 1.0f, 1.0f, 1.0f);
const Brantle::ColorF PriceColor(0.6f, 0.0f, 0.0f, 1.0f);

// Indexed by powerup type, with one entry per type; GoodieIconScale falls back to 1 for types out
// of range.
constexpr float IconScales[PowerupType::Count] = {1.0f, 1.0f,  0.65f, 0.75f, 1.0f, 0.85f, 1.0f,
                                                  0.7f, 0.75f, 0.51f, 0.55f, 0.7f, 0.7f,  0.8f};

// For example, ("BuyButton", 3) gives "BuyButton 3"; ParseSenderName splits such a name back into
// its word and row.
std::string RowName(const char* word, int row)
{
    return std::string(word) + " " + std::to_string(row);
}

// Loops while an object with the name remains, so duplicates left from earlier rebuilds are all
// removed.
void RemoveNamed(Brantle::ObjectDatabase& screen, const char* word, int row)
{
    while (screen.FindObject(InternedName(RowName(word, row))))
        screen.RemoveObjectByName(InternedName(RowName(word, row)));
}

// The font is found by its resource name. Callers pass alignment 0,1 for labels and 1,1 for the
// centred price.
Brantle::TextSpriteObject* MakeText(const std::string& name, float depth, const Vector2<float>& at,
                                    const std::wstring& text, const char* font, const Brantle::ColorF& color,
                                    int hAlign, int vAlign)
{
    auto* sprite =
        new Brantle::TextSpriteObject(InternedName(name), depth, at, text,
                                      Brantle::ResourcePtr<Brantle::Graphics::Font>(font).Get(), color, 0.0f);
    sprite->SetHAlign(hAlign);
    sprite->SetVAlign(vAlign);
    return sprite;
}

// The image is looked up with the fallbacks in GoodieIconImage. When there is no image, the icon's
// corner is the requested centre itself.
Brantle::ImageSpriteObject* MakeIcon(const std::string& name, const Vector2<float>& centre, int type,
                                     int state, bool purchased)
{
    Brantle::Graphics::Image* image = EndlessLevelBreakMode::GoodieIconImage(type, state, purchased);
    const Vector2<float> scale = EndlessLevelBreakMode::GoodieIconScale(type);
    // Centred by hand: the sprite's centring does not follow its scale.
    Vector2<float> corner = centre;
    if (image)
    {
        // For example, a 40×30 image at scale 0.5 centred at (100, 100) gets its corner at (90,
        // 92.5).
        corner.x -= image->GetWidth() * scale.x / 2.0f;
        corner.y -= image->GetHeight() * scale.y / 2.0f;
    }
    auto* icon = new Brantle::ImageSpriteObject(InternedName(name), LabelDepth, corner, image);
    icon->SetScale(scale);
    return icon;
}

Brantle::Graphics::ImageList* ImageListNamed(const char* name)
{
    return Brantle::ResourcePtr<Brantle::Graphics::ImageList>(name).Get();
}
} // namespace

EndlessLevelBreakMode::EndlessLevelBreakMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}

// Returns empty text for a type out of range. Upgrade and New first try "gametext.<Name>.Upgrade"
// or ".New", and fall back to the plain "gametext.<Name>" key when that key is not found.
std::wstring EndlessLevelBreakMode::GoodieLabelText(int powerupType, int kind)
{
    if (powerupType < 0 || powerupType >= PowerupType::Count)
        return std::wstring();
    GameTextManager* texts = GameTextManager::Instance();
    const std::string key = std::string("gametext.") + PowerupTypeNames[powerupType];
    if (kind == LabelUpgrade || kind == LabelNew)
    {
        bool found = false;
        std::wstring text = texts->GetText(key + (kind == LabelUpgrade ? ".Upgrade" : ".New"), &found);
        if (found)
            return text;
    }
    return texts->GetText(key);
}

// Tries three names in order and returns the first that resolves. For state 2, purchased, these
// are "Icon.<Name>.2", then "Icon.<Name>.Purchased", then "Icon.<Name>". A type out of range, or
// no match at all, gives null.
Brantle::Graphics::Image* EndlessLevelBreakMode::GoodieIconImage(int powerupType, int state, bool purchased)
{
    if (powerupType < 0 || powerupType >= PowerupType::Count)
        return nullptr;
    const std::string base = std::string("Icon.") + PowerupTypeNames[powerupType];
    for (const std::string& name :
         {base + "." + std::to_string(state), base + (purchased ? ".Purchased" : ".Available"), base})
        if (Brantle::ResourcePtr<Brantle::Graphics::Image> image{name})
            return image.Get();
    return nullptr;
}

Vector2<float> EndlessLevelBreakMode::GoodieIconScale(int powerupType)
{
    const float scale = powerupType >= 0 && powerupType < PowerupType::Count ? IconScales[powerupType] : 1.0f;
    return Vector2<float>(scale, scale);
}

// Accepts "<word> <digits>" split at the first blank. For example, "BuyInfo 12" gives word
// "BuyInfo" and index 12. It rejects a name with no blank, a leading blank, no digits after the
// blank, more than six digits or any non-digit, such as "A B 3". On failure, word and index are
// left as they were.
bool EndlessLevelBreakMode::ParseSenderName(Brantle::InternedName sender, Brantle::InternedName& word,
                                            int& index)
{
    const std::string name = sender.c_str();
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos || blank == 0)
        return false;
    const std::string digits = name.substr(blank + 1);
    // Up to six digits keep the number well inside int.
    if (digits.empty() || digits.size() > 6)
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    word = Brantle::InternedName(name.substr(0, blank));
    index = std::stoi(digits);
    return true;
}

bool EndlessLevelBreakMode::IsSlot(int index) const
{
    // Checked against the slot count at the time of the call, so a name from an earlier grid
    // cannot index past the vector.
    return index >= 0 && index < static_cast<int>(EndlessGame::Instance()->GetSlots().size());
}

void EndlessLevelBreakMode::Enter()
{
    // Order matters: the group and layout must exist before the RequireLayoutObject lookups below.
    CreateSharedAnimationControllers();
    LoadScreenGroup(L"EndlessLevelBreak");
    CreateScreenLayout(EndlessLevelBreakLayout);

    // The poster of the department being played, from its "<Dept>-resources" group.
    RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelBreakLayout, "DepartmentPoster")
        ->SetImage(Brantle::ResourcePtr<Brantle::Graphics::Image>("DepartmentPoster").Get());
    // These three are only looked up here; HideGoodieInfo, ShowGoodieInfo and the NextShift click
    // later rely on the same names.
    RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelBreakLayout, "InfoBubble");
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelBreakLayout, "InfoText");
    RequireLayoutObject<Brantle::ButtonObject>(*this, EndlessLevelBreakLayout, "NextShift");

    // Created before RebuildGrid, which sets its value on every rebuild.
    m_cashText = new DollarText(CashDepth, EndlessGame::Instance()->GetUpgradeCash(), 3, true);
    m_cashText->SetLocation(CashLocation);
    m_cashText->SetAlignment(1, 1);
    AddObject(m_cashText);

    if (auto* extraCash = dynamic_cast<Brantle::TextSpriteObject*>(FindObject(InternedName("ExtraCash"))))
        extraCash->SetText(GameTextManager::Instance()->GetText("gametext.ExtraCash"));

    m_piggySparkle =
        new AnimatedSpriteObject(InternedName("PiggySparkle"), SparkleDepth, "PiggySparkleSpriteType");
    m_piggySparkle->SetLocation(SparkleLocation);
    m_piggySparkle->SetAlignment(1, 1);
    m_piggySparkle->setAnimation("default");
    // Kept hidden until RebuildGrid finds at least one buy the player can afford.
    m_piggySparkle->SetVisible(false);
    AddObject(m_piggySparkle);

    auto* character = new AnimatedSpriteObject(CharacterDepth, "DabnyHappySpriteType");
    character->SetLocation(CharacterLocation);
    character->setAnimation("excited-static");
    // Repeats forever: a random wait of 4–10 seconds, then the mouth animation interrupts the
    // static pose.
    character->AddTask(new Brantle::RepeatingTask(PrependRandomDelay(
        4.0f, 10.0f, new AnimationTask("excited-mouth", AnimationTask::ModeInterrupt, true))));
    AddObject(character);

    auto* eyes = new AnimatedSpriteObject(EyesDepth, "DabnyBlinkSpriteType");
    eyes->SetLocation(EyesLocation);
    // The blink runs after each random wait of 0.5–3 seconds.
    eyes->AddTask(new Brantle::RepeatingTask(
        PrependRandomDelay(0.5f, 3.0f, new AnimationTask("default", AnimationTask::ModeSet, true))));
    AddObject(eyes);

    RebuildGrid();
}

void EndlessLevelBreakMode::Update(float dt)
{
    ApplicationMode::Update(dt);
    // Capped at 2 because only "at least two updates" matters; the cap also keeps the counter from
    // growing without end.
    if (m_updatesOnTop < 2)
        ++m_updatesOnTop;
}

void EndlessLevelBreakMode::Activate()
{
    // Resetting on every activation drops clicks until two updates have passed since this screen
    // came back on top.
    m_updatesOnTop = 0;
    TutorialEventManager* tutorials = TutorialEventManager::Instance();
    tutorials->SetActive(true);
    tutorials->FireEvent(TutorialEventType::BuyGoodiesAppears, CashLocation,
                         Brantle::Rect<float>(0.0f, 0.0f, 0.0f, 0.0f));
    tutorials->ShowNextEvent();
    // The break-start sound plays only on the first activation of this screen object.
    if (!m_breakStartPlayed)
    {
        Brantle::BASSSoundManager::PlaySound("SFX_BreakStart", 1, 1.0f);
        m_breakStartPlayed = true;
    }
}

// Rebuilds everything from the slots in two passes, owned column first. Each row's old objects are
// removed before any early skip, so a slot that now owns or offers nothing is left empty.
void EndlessLevelBreakMode::RebuildGrid()
{
    // Every info area goes below, silently (no "ControlLeave"), so the bubble
    // must not outlive the one that showed it; a move over a new area shows it again.
    HideGoodieInfo();
    EndlessGame* run = EndlessGame::Instance();
    const int cash = run->GetUpgradeCash();
    m_cashText->SetValue(cash);
    const std::vector<EndlessPowerupSlot>& slots = run->GetSlots();

    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    {
        for (const char* word : {"OwnedLabel", "OwnedInfo", "OwnedIcon"})
            RemoveNamed(*this, word, i);
        const EndlessPowerup& owned = slots[i].GetPurchasedPowerup();
        if (owned.type == PowerupType::None)
            continue;
        // For owned rows, the label and the icon have fixed offsets from the row origin, and the
        // info rollover sits on the origin itself.
        const Vector2<float> origin = OwnedOrigin + Vector2<float>(0.0f, RowStep * i);
        AddObject(MakeText(RowName("OwnedLabel", i), LabelDepth, origin + Vector2<float>(31.0f, 19.0f),
                           GoodieLabelText(owned.type, LabelPlain), "Komika12", LabelColor, 0, 1));
        AddObject(new GoodieInfoRollover(InternedName(RowName("OwnedInfo", i)), InfoDepth, origin,
                                         ImageListNamed("PurchasedInfoButtonImages")));
        AddObject(MakeIcon(RowName("OwnedIcon", i), origin + Vector2<float>(241.0f, 17.0f), owned.type,
                           owned.state, true));
    }

    bool anyAffordable = false;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    {
        for (const char* word :
             {"BuyLabel", "BuyPrice", "BuyInfo", "BuyIcon", "BuyButton", "BuyButtonOverlay"})
            RemoveNamed(*this, word, i);
        const EndlessPowerup& next = slots[i].GetNextPowerup();
        if (next.type == PowerupType::None)
            continue;
        // A slot that already owns a powerup labels its offer as an upgrade; otherwise it is
        // labelled as new.
        const bool upgrade = slots[i].GetPurchasedPowerup().type != PowerupType::None;
        // A cost equal to the cash counts as affordable: with a price of 300 and cash of 300, the
        // button is enabled.
        const bool affordable = next.cost <= cash;
        const Vector2<float> origin = BuyOrigin + Vector2<float>(0.0f, RowStep * i);
        // The button and the info rollover share this point, 5 above the row origin.
        const Vector2<float> buttonAt = origin + Vector2<float>(0.0f, -5.0f);
        AddObject(MakeText(RowName("BuyLabel", i), LabelDepth, origin + BuyLabelOffset,
                           GoodieLabelText(next.type, upgrade ? LabelUpgrade : LabelNew), "Komika12",
                           LabelColor, 0, 1));
        AddObject(MakeText(RowName("BuyPrice", i), PriceDepth, origin + BuyPriceOffset,
                           L"$" + std::to_wstring(next.cost), "HouseSampler18", PriceColor, 1, 1));
        AddObject(new GoodieInfoRollover(InternedName(RowName("BuyInfo", i)), InfoDepth, buttonAt,
                                         ImageListNamed("AvailableInfoButtonImages")));
        AddObject(MakeIcon(RowName("BuyIcon", i), origin + BuyIconOffset, next.type, next.state, false));
        auto* button = new Brantle::ButtonObject(InternedName(RowName("BuyButton", i)), ButtonDepth, buttonAt,
                                                 ImageListNamed("BuyButtonImages"), 0.0f, nullptr, nullptr,
                                                 Brantle::ColorF(1.0f, 1.0f, 1.0f, 1.0f));
        button->SetEnabled(affordable);
        AddObject(button);
        // Only rows the player cannot afford get the disabled overlay over their button.
        if (affordable)
            anyAffordable = true;
        else
            AddObject(new Brantle::ImageSpriteObject(
                InternedName(RowName("BuyButtonOverlay", i)), OverlayDepth, buttonAt,
                Brantle::ResourcePtr<Brantle::Graphics::Image>("BuyButtonDisableOverlayImage").Get()));
    }
    m_piggySparkle->SetVisible(anyAffordable);
}

// Reads "gametext.<Name>Info", with no dot before "Info". A type out of range still shows the
// bubble, with empty text.
void EndlessLevelBreakMode::ShowGoodieInfo(int powerupType)
{
    auto* bubble =
        RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelBreakLayout, "InfoBubble");
    auto* text = RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelBreakLayout, "InfoText");
    bubble->SetVisible(true);
    text->SetVisible(true);
    text->SetText(powerupType >= 0 && powerupType < PowerupType::Count
                      ? GameTextManager::Instance()->GetText(std::string("gametext.") +
                                                             PowerupTypeNames[powerupType] + "Info")
                      : std::wstring());
}

void EndlessLevelBreakMode::HideGoodieInfo()
{
    RequireLayoutObject<Brantle::ImageSpriteObject>(*this, EndlessLevelBreakLayout, "InfoBubble")
        ->SetVisible(false);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, EndlessLevelBreakLayout, "InfoText")
        ->SetVisible(false);
}

// The caller guarantees the slot index through IsSlot. Cost and cash are checked again here, and
// the cash is taken before the purchase advances the slot; RebuildGrid then shows the new state.
void EndlessLevelBreakMode::Buy(int slot)
{
    EndlessGame* run = EndlessGame::Instance();
    EndlessPowerupSlot& target = run->GetSlots()[slot];
    const EndlessPowerup& next = target.GetNextPowerup();
    if (next.type == PowerupType::None || next.cost > run->GetUpgradeCash())
        return;
    run->SetUpgradeCash(run->GetUpgradeCash() - next.cost);
    target.PurchaseNextPowerup();
    RebuildGrid();
}

void EndlessLevelBreakMode::HandleMessage(const Brantle::Message& message)
{
    Brantle::Object* sender = GetObject(message.sender);
    // Messages from unknown senders are ignored, and so is everything once NextShift has been
    // taken.
    if (!sender || m_leaving)
        return;
    const Brantle::InternedName name = sender->GetName();
    Brantle::InternedName word;
    int index = -1;
    // Only a parsed name whose index is a current slot counts as a row message.
    const bool indexed = ParseSenderName(name, word, index) && IsSlot(index);

    if (message.name == Brantle::ButtonObject::ClickMessageName())
    {
        // Fewer than two updates since the last Activate means the click is dropped.
        if (m_updatesOnTop < 2)
            return;
        if (name == "NextShift")
        {
            // Set before queueing, so no later message acts while the changes are pending. The
            // queue pops two screens, then pushes a new GameMode.
            m_leaving = true;
            Brantle::BASSSoundManager::PlaySound("SFX_BreakOver", 1, 1.0f);
            QueueScreenChange(nullptr, Brantle::ModeChangePop);
            QueueScreenChange(nullptr, Brantle::ModeChangePop);
            QueueScreenChange(new GameMode(true), Brantle::ModeChangePush);
            return;
        }
        if (!indexed)
            return;
        if (word == "BuyButton" || word == "Upgrade")
            Buy(index);
        else if (word == "Delete")
        {
            // Clears what the slot owns and rebuilds, so both columns show the slot's new offer.
            EndlessGame::Instance()->GetSlots()[index].ClearPurchased();
            RebuildGrid();
        }
    }
    else if (message.name == Brantle::ObjectDatabase::ControlEnterMessageName())
    {
        if (!indexed)
            return;
        // Each kind of rollover shows the info for its own column's powerup.
        const EndlessPowerupSlot& slot = EndlessGame::Instance()->GetSlots()[index];
        if (word == "OwnedInfo")
            ShowGoodieInfo(slot.GetPurchasedPowerup().type);
        else if (word == "BuyInfo")
            ShowGoodieInfo(slot.GetNextPowerup().type);
    }
    else if (message.name == Brantle::ObjectDatabase::ControlLeaveMessageName())
    {
        // The word is only set when the sender's name parsed, so other controls leaving do not
        // hide the bubble.
        if (word == "OwnedInfo" || word == "BuyInfo")
            HideGoodieInfo();
    }
}
} // namespace Quillbeck
