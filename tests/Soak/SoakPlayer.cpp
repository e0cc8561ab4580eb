#include "Soak/SoakPlayer.h"

#include "Base/MemoryTally.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ImageSpriteObject.h"
#include "Graphics/Image.h"
#include "Graphics/TextureContainer.h"
#include "Platform/VirtualKeys.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

namespace Soak
{
namespace
{
constexpr int StepsPerSecond = 50;
// A dialog slides in before its buttons take clicks; a second is plenty.
constexpr int SettleSteps = StepsPerSecond;
// Between two presses on one screen.
constexpr int RepeatSteps = StepsPerSecond / 2;
// A screen other than play that stays this long is stuck.
constexpr long long StuckSteps = 120LL * StepsPerSecond;
// A level or shift that lasts this long is stuck.
constexpr long long StuckPlaySteps = 30LL * 60 * StepsPerSecond;

// A cycle: career levels, then endless shifts once the profile has them (its
// first department done); a new profile every few cycles.
constexpr int CareerLevelsPerCycle = 4;
constexpr int ShiftsPerCycle = 2;
constexpr int CyclesPerProfile = 4;
// Profiles kept: the oldest goes when a new one would make more.
constexpr std::size_t MaxProfiles = 4;

bool IsErrorLine(const std::string& line)
{
    std::string lower(line);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"error", "not found", "exception", "message box", "damaged", "set aside",
                             "cannot", "could not", "failed", "lost its name", "refused"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}
} // namespace

SoakPlayer::SoakPlayer(GameTest::PlayHarness& harness, std::ostream& report)
    : m_harness(harness), m_bot(harness), m_report(report)
{
}

void SoakPlayer::Step()
{
    const Brantle::ApplicationMode* top = m_harness.Top();
    const std::vector<std::string> stack = m_harness.Stack();
    const std::string name = stack.empty() ? std::string() : stack.back();
    if (top != m_top || name != m_topName)
    {
        m_top = top;
        m_topName = name;
        m_topSince = m_counts.steps;
        m_nextAction = m_counts.steps + SettleSteps;
        if (m_trace)
            m_report << "soak: step " << m_counts.steps << ": " << name << '\n';
        Enter(name);
    }

    const bool playing = name == "GameMode" || name == "GameInterruptMode" || name == "TutorialPointerMode";
    const long long onTop = m_counts.steps - m_topSince;
    if (onTop > (playing ? StuckPlaySteps : StuckSteps))
    {
        ++m_counts.stuck;
        m_report << "soak: ERROR stuck on " << name << " for " << onTop / StepsPerSecond << " s\n"
                 << std::flush;
        m_harness.Key(Brantle::VK_ESCAPE);
        m_topSince = m_counts.steps;
    }
    else if (!playing && m_counts.steps >= m_nextAction)
    {
        m_nextAction = m_counts.steps + RepeatSteps;
        Act(name);
    }

    m_bot.Step();
    ++m_counts.steps;
    if (m_afterStep)
        m_afterStep();
    if (m_counts.steps % 250 == 0)
        ScanLog();
}

bool SoakPlayer::Press(const std::string& name)
{
    return m_harness.TryClick(name);
}

// A department's card on the endless select screen; a locked one takes no click.
void SoakPlayer::PressDepartmentCard(int department)
{
    const std::string name = std::string("Endless") + Quillbeck::DepartmentNames[department] + "Selected";
    auto* card = m_harness.FindAs<Brantle::ImageSpriteObject>(name);
    if (!card || !card->GetImage())
        return;
    const Brantle::Vector2<float>& at = card->GetLocation();
    const float x = at.x + card->GetImage()->GetWidth() / 2.0f;
    const float y = at.y + card->GetImage()->GetHeight() / 2.0f;
    m_harness.Move(x, y);
    m_harness.Press(x, y);
    m_harness.Release(x, y);
}

// The profile list holds at most ten; the soak keeps a few and lets the
// oldest go (the list screen's delete is walked by the profile tests).
void SoakPlayer::LeaveProfileRoom()
{
    std::vector<Brantle::UserAccount*> accounts = Brantle::GetUserAccounts();
    if (accounts.size() < MaxProfiles)
        return;
    for (Brantle::UserAccount* account : accounts)
        if (!account->IsCurrent())
        {
            Brantle::DeleteUserAccount(account->GetName());
            return;
        }
}

// Choices made once per visit of a screen; Act repeats only the press.
void SoakPlayer::Enter(const std::string& screen)
{
    if (screen == "LevelWinMode")
    {
        ++m_counts.levelsWon;
        m_retries = 1;
        if (++m_careerLevels >= CareerLevelsPerCycle)
        {
            m_careerLevels = 0;
            m_phase = Phase::Endless;
        }
    }
    else if (screen == "LevelLoseMode")
    {
        ++m_counts.levelsLost;
        // A lost level is retried once, then the cycle moves on to endless play.
        m_retryLevel = m_retries-- > 0;
        if (!m_retryLevel)
        {
            m_retries = 1;
            m_careerLevels = 0;
            m_phase = Phase::Endless;
        }
    }
    else if (screen == "EndlessLevelIntroMode")
    {
        // The cycle's last shift is lost on purpose: the lose and unlock screens.
        m_bot.SetPlacingGoods(m_cycleShifts < ShiftsPerCycle);
    }
    else if (screen == "EndlessLevelSummaryMode")
        ++m_counts.shifts;
    else if (screen == "EndlessLevelSelectMode")
        m_selectTries = 0;
    else if (screen == "EndlessLevelBreakMode")
    {
        m_boughtThisBreak = false;
        ++m_cycleShifts;
    }
    else if (screen == "EndlessLevelLoseMode")
    {
        ++m_counts.shiftsLost;
        m_cycleShifts = 0;
        ++m_cycle;
        m_phase = m_cycle % CyclesPerProfile == 0 ? Phase::NewProfile : Phase::Career;
    }
}

void SoakPlayer::Act(const std::string& screen)
{
    if (screen == "MainMenuMode")
    {
        m_bot.SetPlacingGoods(true);
        switch (m_phase)
        {
        case Phase::Career:
            Press("CareerMode");
            break;
        case Phase::Endless:
            Press("EndlessMode");
            break;
        case Phase::NewProfile:
            if (m_profileMade)
            {
                m_profileMade = false;
                m_phase = Phase::Career;
                Press("CareerMode");
            }
            else
            {
                LeaveProfileRoom();
                Press("AccountMode");
            }
            break;
        }
    }
    else if (screen == "AccountMode")
    {
        if (m_phase == Phase::NewProfile && !m_profileMade)
        {
            m_nameTyped = false;
            Press("New");
        }
        else
            Press("OK");
    }
    else if (screen == "NewAccountMode")
    {
        if (!m_nameTyped)
        {
            ++m_counts.profiles;
            m_harness.Type("Soak" + std::to_string(m_counts.profiles));
            m_nameTyped = true;
            m_profileMade = m_phase == Phase::NewProfile;
        }
        else
            m_harness.Key(Brantle::VK_RETURN);
    }
    else if (screen == "LevelSelectMode")
        Press("Play");
    else if (screen == "LevelIntroMode" || screen == "GameIntroHelpMode" || screen == "NewFeatureIntroMode")
        Press("OkButton");
    else if (screen == "MeritBadgeMode")
        Press("Ok");
    else if (screen == "LevelWinMode")
        // Its buttons are keys only: Return goes on, Escape to the menu.
        m_harness.Key(m_careerLevels == 0 ? Brantle::VK_ESCAPE : Brantle::VK_RETURN);
    else if (screen == "LevelLoseMode")
        Press(m_retryLevel ? "RetryLevel" : "MainMenu");
    else if (screen == "LoadSavedGameMode")
        Press("Yes");
    else if (screen == "EndlessLevelSelectMode")
    {
        // A profile without an unlocked endless department plays on in the
        // career; so does one that came here from the high scores. A lost
        // shift lands here too: a new profile due then stays due.
        if (m_phase != Phase::Endless || m_counts.steps - m_topSince > 5 * StepsPerSecond)
        {
            if (m_phase == Phase::Endless)
                m_phase = Phase::Career;
            Press("Back");
        }
        else if (m_selectTries++ % 2 == 0)
            PressDepartmentCard((m_cycle + m_selectTries / 2) % Quillbeck::DepartmentType::Count);
        else
            Press("Play");
    }
    else if (screen == "EndlessLevelIntroMode" || screen == "EndlessLevelSummaryMode" ||
             screen == "EndlessLevelLoseMode")
        Press("OK");
    else if (screen == "EndlessLevelBreakMode")
    {
        // One goodie a break, then on.
        if (!m_boughtThisBreak)
        {
            m_boughtThisBreak = true;
            Press("BuyButton 0");
        }
        else
            Press("NextShift");
    }
    else if (screen == "InterstitialMode" || screen == "IntroMovieMode" || screen == "SplashMode" ||
             screen == "LoadingMode" || screen == "MovieScreenMode")
    {
        // Movies and the start-up run on their own.
    }
    else
    {
        // Any other dialog: its usual way out.
        Press("OK") || Press("Ok") || Press("OkButton") || Press("Next");
    }
}

void SoakPlayer::ScanLog()
{
    const std::string log = m_harness.TakeLog();
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line))
        if (IsErrorLine(line))
        {
            ++m_counts.errorLines;
            m_report << "soak: ERROR log: " << line << '\n';
        }
    m_report << std::flush;
}

std::string SoakPlayer::Status() const
{
    std::ostringstream text;
    text << "steps " << m_counts.steps << " (" << m_counts.steps / StepsPerSecond
         << " s of play), levels won " << m_counts.levelsWon << " lost " << m_counts.levelsLost
         << ", shifts passed " << m_counts.shifts << " lost " << m_counts.shiftsLost << ", new profiles "
         << m_counts.profiles << ", cycles " << m_cycle << ", error lines " << m_counts.errorLines
         << ", stuck " << m_counts.stuck << ", textures " << Brantle::Graphics::TextureContainer::CountAll();
    // What the program holds against what the allocator keeps from the system:
    // growth of the second alone is the allocator's, not the game's.
    const struct mallinfo2 heap = mallinfo2();
    text << ", heap in use " << (heap.uordblks + heap.hblkhd) / 1024 << " kB of "
         << (heap.arena + heap.hblkhd) / 1024 << " kB";
    for (int kind = 0; kind < Brantle::MemoryTally::KindCount; ++kind)
    {
        const auto k = static_cast<Brantle::MemoryTally::Kind>(kind);
        text << ", " << Brantle::MemoryTally::Name(k) << " " << Brantle::MemoryTally::Held(k) / 1024
             << " kB (peak " << Brantle::MemoryTally::Peak(k) / 1024 << ")";
    }
    text << ", screen " << m_topName;
    return text.str();
}
} // namespace Soak
