/*
 * Builds and runs the main menu screen. Enter loads the MainMenu screen group and creates three
 * layouts. It wraps the main and account layouts in LayoutManipulator panels that drop in with an
 * overshoot, then adds the career sign, the shop-window sparkles and a centred row of logo
 * buttons. Activate refreshes the player name, the enter sound and the music. HandleMessage turns
 * hover messages on the career button into hiding or showing the sign, and turns clicks into
 * OnButton, which pushes a screen through Open. m_changeQueued, set by Open and cleared by
 * Activate and Deactivate, drops clicks while a push is pending.
 */
#include "Screens/MainMenuMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/LayoutManipulator.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Level/LevelManager.h"
#include "Screens/AccountMode.h"
#include "Screens/CreditsMode.h"
#include "Screens/EndlessLevelSelectMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/InstructionsMode.h"
#include "Screens/LoadSavedGameMode.h"
#include "Screens/MainMenuDimRect.h"
#include "Screens/MeritBadgeMode.h"
#include "Screens/OptionsMode.h"
#include "Screens/QuitConfirmMode.h"

#include "Audio/BASSSoundManager.h"
#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/ControlName.h"
#include "Framework/Controls/Layout.h"
#include "Framework/LocationTask.h"
#include "Framework/Message.h"
#include "Framework/ObjectPtr.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Framework/Window.h"
#include "Graphics/ImageList.h"
#include "Platform/UrlLauncher.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

namespace Quillbeck
{
namespace
{
// One sparkle spot: its screen position and the range passed to RandomDelayTask for the pause
// before each of its twinkles.
struct Sparkle
{
    float x, y;
    float pauseMin, pauseMax;
};

// Over the shop window of the store front.
constexpr Sparkle Sparkles[] = {
    {546, 174, 1, 4},  {718, 223, 1, 4},  {494, 306, 1, 4},  {719, 318, 7, 15}, {571, 376, 7, 15},
    {609, 421, 7, 15}, {670, 456, 7, 15}, {601, 486, 7, 15}, {677, 524, 7, 15},
};

// A panel's drop-in: the panel jumps to start, moves to overshoot, then settles at rest, with the
// whole move put off by delay when delay is above zero.
struct PanelSlide
{
    Brantle::Vector2<float> start, overshoot, rest;
    float delay;
};

// The first leg, to the overshoot point, lasts OvershootTime; the second leg, back to rest, lasts
// SettleTime. Each leg has its own smoothness value for LocationTask.
constexpr float OvershootTime = 0.35f;
constexpr float OvershootSmoothness = 3.0f;
constexpr float SettleTime = 0.25f;
constexpr float SettleSmoothness = -1.5f;

// With y growing downward, the main panel starts 590 above rest and passes 20 below it before
// settling; the account panel drops from 120 above, starting 0.5 later.
const PanelSlide MainSlide{{0, -590}, {0, 20}, {0, 0}, 0.0f};
const PanelSlide AccountSlide{{0, -120}, {0, 20}, {0, 0}, 0.5f};

// Places the panel at its start at once, then chains the two legs in order. A delay of zero or
// less adds the legs directly instead of wrapping them in DelayTask.
void Slide(LayoutManipulator& panel, const PanelSlide& slide)
{
    panel.SetLocation(slide.start);
    Brantle::Task* legs = new Brantle::SerialTask(
        new Brantle::LocationTask(slide.overshoot, OvershootTime, OvershootSmoothness),
        new Brantle::LocationTask(slide.rest, SettleTime, SettleSmoothness));
    panel.AddTask(slide.delay > 0.0f ? Brantle::DelayTask(slide.delay, legs) : legs);
}

// Plays the animation once and waits for its end.
Brantle::Task* PlayAndWait(const char* animation)
{
    return new AnimationTask(animation, AnimationTask::ModeSet, true);
}
} // namespace

MainMenuMode::MainMenuMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

MainMenuMode::~MainMenuMode() = default;

void MainMenuMode::Enter()
{
    BRANTLE_LOG("MainMenuMode: entered\n");
    // The dim rectangle goes in first; its depth of 0.5 decides where it is drawn relative to the
    // layouts.
    AddObject(new MainMenuDimRect);

    // Every way back to the menu builds a new one: the group stays loaded.
    LoadScreenGroup(L"MainMenu");
    // The background layout needs no handle. Only the two panels are wrapped, so each one can be
    // moved as a whole by its slide.
    CreateScreenLayout(BackgroundLayout);
    m_mainPanel = new LayoutManipulator(CreateScreenLayout(MainLayout));
    AddObject(m_mainPanel);
    m_accountPanel = new LayoutManipulator(CreateScreenLayout(AccountLayout));
    AddObject(m_accountPanel);

    // BuildCareerSign dereferences m_mainPanel, so it must follow the panel's creation above.
    BuildCareerSign();
    Slide(*m_mainPanel, MainSlide);
    Slide(*m_accountPanel, AccountSlide);

    // Sets the "Player" caption from the game text. The next line only requires that "PlayerName"
    // exists; its text is set in Activate, each time the menu comes back to the top.
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, AccountLayout, "Player")
        ->SetText(GameTextManager::Instance()->GetText("mainmenutext.Player"));
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, AccountLayout, "PlayerName");

    BuildSparkles();
    BuildLogos();
}

// Static, so it loads the group itself and works without a built menu. The room is the x distance
// from the name to the button, truncated to int, minus PlayerNameRoom::Gap. For example, a name at
// x 100 and a button at x 310.7 give 210 minus Gap.
PlayerNameRoom MainMenuMode::GetPlayerNameRoom()
{
    LoadScreenGroup(L"MainMenu");
    const Brantle::LayoutEntry name = RequireLayoutEntry(AccountLayout, "PlayerName");
    const Brantle::LayoutEntry button = RequireLayoutEntry(AccountLayout, "AccountMode");
    return {name.RequireFont(L"font"),
            static_cast<int>(button.GetLocation().x - name.GetLocation().x) - PlayerNameRoom::Gap};
}

void MainMenuMode::BuildCareerSign()
{
    // The sign sits at the career button's location and shows "default". Its task waits 1.4,
    // sparkles once, then repeats a random 4 to 8 pause followed by another sparkle. It is added
    // both to the mode, where HandleMessage finds it by CareerSignName, and to the main panel.
    auto* career = RequireLayoutObject<Brantle::ButtonObject>(*this, MainLayout, "CareerMode");
    auto* sign = new AnimatedSpriteObject(Brantle::InternedName(CareerSignName), 16.1f,
                                          "CareerModeAnimationSpriteType");
    sign->SetLocation(career->GetLocation());
    sign->setAnimation("default");
    auto* sequence = new Brantle::SerialTask(new Brantle::TimedTask(1.4f), PlayAndWait("sparkle"));
    sequence->AddTask(new Brantle::RepeatingTask(new RandomDelayTask(4.0f, 8.0f), PlayAndWait("sparkle")));
    sign->AddTask(sequence);
    AddObject(sign);
    m_mainPanel->AddObject(sign);
}

void MainMenuMode::BuildSparkles()
{
    // Each sparkle starts hidden. After a first random wait of 0.5 to 6, which staggers the spots,
    // it loops: a pause from its row's range, show, play "default" once, hide.
    for (const Sparkle& row : Sparkles)
    {
        auto* sparkle = new AnimatedSpriteObject(30.0f, "UISparkleSpriteType");
        sparkle->SetAlignment(1, 1);
        sparkle->SetLocation(Brantle::Vector2<float>(row.x, row.y));
        sparkle->SetVisible(false);
        auto* twinkle = new Brantle::RepeatingTask(new RandomDelayTask(row.pauseMin, row.pauseMax),
                                                   new Brantle::VisibleTask(true));
        twinkle->AddTask(PlayAndWait("default"));
        twinkle->AddTask(new Brantle::VisibleTask(false));
        sparkle->AddTask(new Brantle::SerialTask(new RandomDelayTask(0.5f, 6.0f), twinkle));
        AddObject(sparkle);
    }
}

// Sums the widths plus one LogoGap between each pair, then starts at centre.x minus half that
// total, halved as an integer. Each top edge is centre.y minus half that logo's height. Example:
// sizes 100x40 and 50x20 around (400, 300) give a total of 156 and corners (322, 280) and (428,
// 290). Empty input gives an empty result.
std::vector<Brantle::Vector2<int>> MainMenuMode::LayOutLogos(const std::vector<Brantle::Vector2<int>>& sizes,
                                                             const Brantle::Vector2<float>& centre)
{
    std::vector<Brantle::Vector2<int>> corners;
    if (sizes.empty())
        return corners;
    // Only reached with at least one size, so the gap count is never negative.
    int total = LogoGap * (static_cast<int>(sizes.size()) - 1);
    for (const Brantle::Vector2<int>& size : sizes)
        total += size.x;
    float x = centre.x - static_cast<float>(total / 2);
    for (const Brantle::Vector2<int>& size : sizes)
    {
        corners.emplace_back(static_cast<int>(x),
                             static_cast<int>(centre.y - static_cast<float>(size.y / 2)));
        x += static_cast<float>(size.x + LogoGap);
    }
    return corners;
}

void MainMenuMode::BuildLogos()
{
    std::vector<Brantle::Graphics::ImageList*> lists;
    std::vector<Brantle::Vector2<int>> sizes;
    // Loads Logo0, Logo1 and so on until a list is absent or has no images, so a gap in the
    // numbering ends the row. Each logo's size is that of its first image.
    for (int i = 0;; ++i)
    {
        Brantle::Graphics::ImageList* list =
            Brantle::ResourcePtr<Brantle::Graphics::ImageList>("Logo" + std::to_string(i)).Get();
        if (!list || list->GetCount() == 0)
            break;
        lists.push_back(list);
        sizes.emplace_back(list->GetWidth(0), list->GetHeight(0));
    }
    Brantle::Vector2<float> centre(0.0f, 0.0f);
    // Without a "LogoCenter" resource, the row is centred on (0, 0).
    const Brantle::ResourcePtr<Brantle::Vector2<float>> given("LogoCenter");
    if (given)
        centre = *given;
    const std::vector<Brantle::Vector2<int>> corners = LayOutLogos(sizes, centre);
    for (std::size_t i = 0; i < lists.size(); ++i)
    {
        // The name "LogoButton i" is read back by ParseLogoButton on a click, and i selects the
        // "Url<i>" page in OpenLogoPage.
        auto* button = new Brantle::ButtonObject(
            Brantle::FormatInternedName("LogoButton %d", static_cast<int>(i)), 5.0f,
            Brantle::Vector2<float>(static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)),
            lists[i], 0.0f, nullptr, nullptr, Brantle::ColorF());
        button->SetAlphaSensitivity(0);
        AddObject(button);
    }
}

// Runs each time the menu becomes the top screen. It clears the click block left by the last push
// and shows an empty name when there is no current account.
void MainMenuMode::Activate()
{
    m_changeQueued = false;
    Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, AccountLayout, "PlayerName")
        ->SetText(account ? account->GetName() : std::wstring());
    if (!m_enterSoundPlayed)
    {
        Brantle::BASSSoundManager::PlaySound(EnterSound, 1, 1.0f);
        m_enterSoundPlayed = true;
    }
    MenuMusic::Instance()->Play();
}

void MainMenuMode::Deactivate()
{
    // Cleared here too, so the block does not stay set while another screen is on top.
    m_changeQueued = false;
}

void MainMenuMode::HandleMessage(const Brantle::Message& message)
{
    Brantle::ObjectPtr<Brantle::Object> sender(message.sender);
    // A message without a live sender is ignored.
    if (!sender)
        return;
    const Brantle::InternedName name = sender->GetName();
    if (message.name == Brantle::InternedName("ControlEnter") ||
        message.name == Brantle::InternedName("ControlLeave"))
    {
        // Hover messages matter only for the career button. The sign is hidden while the pointer
        // is over the button and shown again when the pointer leaves.
        if (name != Brantle::InternedName("CareerMode"))
            return;
        if (auto* sign =
                dynamic_cast<AnimatedSpriteObject*>(FindObject(Brantle::InternedName(CareerSignName))))
            sign->SetVisible(message.name == Brantle::InternedName("ControlLeave"));
        return;
    }
    if (message.name == Brantle::ButtonObject::ClickMessageName())
        OnButton(name);
}

void MainMenuMode::Open(Brantle::ApplicationMode* screen)
{
    // Set before the push is queued, so any click that arrives before the new screen is on top is
    // dropped by OnButton.
    m_changeQueued = true;
    QueueScreenChange(screen, Brantle::ModeChangePush);
}

void MainMenuMode::OnButton(Brantle::InternedName name)
{
    if (m_changeQueued)
        return;
    // Career pushes whatever screen the level manager returns next; if it returns null, nothing is
    // opened and clicks stay allowed. Endless offers the saved game only when the current account
    // holds the endless save record, and level select otherwise.
    if (name == "CareerMode")
    {
        LevelManager* manager = LevelManager::Instance();
        manager->StartCareer();
        if (Brantle::ApplicationMode* next = manager->NextMode())
            Open(next);
    }
    else if (name == "EndlessMode")
    {
        LevelManager::Instance()->StartEndless();
        Brantle::UserAccount* account = Brantle::GetCurrentUserAccount();
        if (account && account->HasRecord(EndlessSaveRecordName))
            Open(new LoadSavedGameMode);
        else
            Open(new EndlessLevelSelectMode);
    }
    else if (name == "AccountMode")
        Open(new AccountMode);
    else if (name == "Help")
        Open(new InstructionsMode);
    else if (name == "HighScores")
        Open(new HighScoresMode(0, -1));
    else if (name == "Options")
        Open(new OptionsMode);
    else if (name == "Credits")
        Open(new CreditsMode);
    else if (name == "Exit")
        Open(new QuitConfirmMode(false));
    else if (name == "MeritBadges")
        Open(new MeritBadgeMode(-1));
    else if (const int logo = ParseLogoButton(name); logo >= 0)
        OpenLogoPage(logo);
}

int MainMenuMode::ParseLogoButton(Brantle::InternedName name)
{
    // For example, "LogoButton 12" gives 12, and "Credits" gives -1.
    return Brantle::NumberAfterWord(name, "LogoButton ");
}

void MainMenuMode::OpenLogoPage(int index)
{
    // Plain digits: the formatter's thousands separators would miss "Url1000".
    Brantle::ResourcePtr<std::wstring> url("Url" + std::to_string(index));
    // With no page for this logo, nothing happens. The wide string is converted to UTF-8 for the
    // opener.
    if (!url)
        return;
    // Refused (and logged) unless it is an absolute http or https address.
    Brantle::Platform::OpenUrlInBrowser(Brantle::ToUtf8(*url));
}
} // namespace Quillbeck
