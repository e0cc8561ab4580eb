// QuillbeckLevel's entry points for the floor objects and the HUD.
//
// Calls on objects that come later keep their place here as marked hooks
// ("later:"), each a step the level skips until that object exists.
#include "Level/QuillbeckLevel.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Base/Random.h"
#include "Floor/Customer.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ObjectPtr.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/TutorialEventManager.h"

#include <cmath>
#include <cstring>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;

void PlayOnce(const char* sound)
{
    Brantle::BASSSoundManager::PlaySound(sound, 1, 1.0f);
}

// Columns and rows of a shape's cell mask.
void ShapeExtent(int shape, int& width, int& height)
{
    const char* mask = ShapeMasks[shape];
    const char* newline = std::strchr(mask, '\n');
    width = static_cast<int>(newline ? newline - mask : std::strlen(mask));
    height = 1;
    for (const char* c = mask; *c; ++c)
        if (*c == '\n')
            ++height;
}

bool FitsCart(int shape, int columns, int rows)
{
    int width = 0;
    int height = 0;
    ShapeExtent(shape, width, height);
    return (width <= columns && height <= rows) || (width <= rows && height <= columns);
}

// The weight of every index of a distribution (0 for those not in it).
std::vector<float> Weights(const RatioRandom& distribution, int count)
{
    std::vector<float> weights(static_cast<std::size_t>(count), 0.0f);
    float previous = 0.0f;
    for (const RatioRandom::Entry& entry : distribution.GetEntries())
    {
        if (entry.index >= 0 && entry.index < count)
            weights[static_cast<std::size_t>(entry.index)] = entry.cumulativeWeight - previous;
        previous = entry.cumulativeWeight;
    }
    return weights;
}
} // namespace

// ---- Money and approval ----

bool QuillbeckLevel::AddDollars(int amount)
{
    const bool crossedGoal =
        m_dollars < m_levelSettings.dollarGoal && m_dollars + amount >= m_levelSettings.dollarGoal;
    const bool crossedExpert = m_dollars < m_levelSettings.expertDollarGoal &&
                               m_dollars + amount >= m_levelSettings.expertDollarGoal;
    m_dollars += amount;

    Brantle::ObjectPtr<ApprovalMeter> meter(ApprovalMeter::MeterName());
    if (meter)
    {
        const float gain = static_cast<float>(amount) * m_gameSettings.approvalPerDollar;
        const float before = meter->GetApproval();
        const bool newThumb = std::floor(before + gain) - std::floor(before) >= 1.0f;
        const bool overflow = before + gain > 5.0f;
        meter->AddApproval(gain);
        // later: the MrBoffoMeter's reactions, in this order: crossedExpert -> its
        // expert look; crossedGoal -> its goal-reached reaction; newThumb -> its
        // approval reaction, otherwise its dollar reaction.
        if (newThumb)
            PlayOnce(overflow ? "SFX_TooManyThumbs" : "SFX_GotApproval");
    }
    return crossedGoal || crossedExpert;
}

bool QuillbeckLevel::GetDollarMeterTarget(Vector2<float>& target) const
{
    Brantle::ObjectPtr<DollarMeter> meter(DollarMeter::MeterName());
    if (!meter)
        return false;
    target = meter->GetDollarTarget();
    return true;
}

// ---- Mistakes ----

void QuillbeckLevel::AddMistake(const Vector2<float>& where, int kind)
{
    AddMistakeAt(where, where, kind);
}

void QuillbeckLevel::AddMistakeAt(const Vector2<float>& where, const Vector2<float>& pointerAt, int kind)
{
    const int allowed = m_gameSettings.numberOfMistakesAllowed;
    if (m_mistakes >= allowed)
        return;
    // later: the MrBoffoMeter's mistake reaction.
    ++m_mistakes;
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->RemoveObjectByName(Brantle::InternedName("MistakeNotice"));
    // later: a new MistakeNotice(m_mistakes, kind) at where, added under the name "MistakeNotice".
    (void)where;
    (void)kind;
    if (m_mistakes == 2)
    {
        TutorialEventManager::Instance()->FireEvent(TutorialEventType::TwoMistakes, pointerAt);
        // later: the MrBoffoMeter's danger look.
    }
    PlayOnce(m_mistakes < allowed ? "SFX_Mistake" : "SFX_TooManyMistakes");
}

void QuillbeckLevel::EraseMistake(const Vector2<float>& from)
{
    if (m_mistakes <= 0 || m_mistakes >= m_gameSettings.numberOfMistakesAllowed)
        return;
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->RemoveObjectByName(Brantle::InternedName("MistakeNotice"));
    // later: the XMeter's eraser from `from`; the MrBoffoMeter leaves its danger look.
    (void)from;
    --m_mistakes;
}

// ---- Customers ----

void QuillbeckLevel::TakeNextCustomer()
{
    if (!m_endless)
        --m_customersToCome;
}

void QuillbeckLevel::OnCustomerLeftLine()
{
    if (m_endless)
        return;
    // later: one fewer on the WaitingStand and one silhouette fewer in the CustomerLine.
}

void QuillbeckLevel::OnCustomerFinished()
{
    if (!m_endless)
        ++m_customersDone;
}

float QuillbeckLevel::GetNewCustomerDelay() const
{
    return Brantle::RandomFloatInRange(m_gameSettings.newCustomerTimeMin, m_gameSettings.newCustomerTimeMax);
}

void QuillbeckLevel::ChooseRequestItem(int& colour, int& shape, int cartColumns, int cartRows)
{
    GamePieceFactory* factory = GamePieceFactory::Instance();
    if (factory->HasCommodityRatios())
    {
        for (int draw = 0; draw < MaxRequestDraws; ++draw)
        {
            int rotation = 0;
            factory->ChooseShapeColorRotation(&colour, &shape, &rotation);
            if (colour != ShapeColor::Wild && FitsCart(shape, cartColumns, cartRows))
                return;
        }
        // Unlucky draws: choose by weight among the pairs that are acceptable.
        std::vector<float> colours = Weights(*factory->GetColours(), ShapeColor::Count);
        std::vector<float> shapes = Weights(*factory->GetShapes(), ShapeType::Count);
        colours[ShapeColor::Wild] = 0.0f;
        for (int s = 0; s < ShapeType::Count; ++s)
            if (!FitsCart(s, cartColumns, cartRows))
                shapes[static_cast<std::size_t>(s)] = 0.0f;
        if (RatioRandom::HasPositiveRatio(colours) && RatioRandom::HasPositiveRatio(shapes))
        {
            colour = RatioRandom(colours).Choose();
            shape = RatioRandom(shapes).Choose();
            return;
        }
    }
    // The level's ratios allow no acceptable request: the smallest good in a plain colour.
    if (!m_requestFallbackLogged)
    {
        m_requestFallbackLogged = true;
        BRANTLE_LOG("QuillbeckLevel: level \"%s\" has no colour and shape weights for a request that fits a "
                    "%dx%d cart\n",
                    m_levelName.c_str(), cartColumns, cartRows);
    }
    colour = ShapeColor::Blue;
    if (factory->HasCommodityRatios())
    {
        const std::vector<float> colours = Weights(*factory->GetColours(), ShapeColor::Count);
        for (int c = 0; c < ShapeColor::Count; ++c)
            if (c != ShapeColor::Wild && colours[static_cast<std::size_t>(c)] > 0.0f)
            {
                colour = c;
                break;
            }
    }
    shape = ShapeType::Shape1x1;
}

// ---- Goods ----

void QuillbeckLevel::ResetGoodPieceChance()
{
    m_goodPieceChance = m_levelSettings.conveyerGoodPieceChance;
}

void QuillbeckLevel::RaiseGoodPieceChance()
{
    m_goodPieceChance = std::min(m_goodPieceChance * m_levelSettings.conveyerGoodPieceChanceMultiplier, 1.0f);
}

bool QuillbeckLevel::ShouldRondoAppear() const
{
    if (m_rondoOnFloor || m_rondoAppearancesLeft < 1)
        return false;
    return Brantle::RandomUnitFloat() < m_levelSettings.rondoAppearanceChance;
}

void QuillbeckLevel::OnRondoAppeared()
{
    m_rondoOnFloor = true;
    --m_rondoAppearancesLeft;
}

void QuillbeckLevel::ForgetPiece(GamePiece* piece)
{
    if (m_heldPiece == piece)
        m_heldPiece = nullptr;
    if (m_highlightedTarget == piece)
        m_highlightedTarget = nullptr;
}

// ---- Belts ----

void QuillbeckLevel::StartConveyerAlarm()
{
    if (m_alarmRequests++ != 0)
        return;
    if (m_alarmSlot == Brantle::BASSSoundManager::NoChannel)
        SetAlarmSlot(Brantle::BASSSoundManager::PlaySound("SFX_ConveyerAlarm", 0, 1.0f));
    else
        Brantle::BASSSoundManager::ResumeChannel(m_alarmSlot);
}

void QuillbeckLevel::StopConveyerAlarm()
{
    if (--m_alarmRequests == 0)
        Brantle::BASSSoundManager::PauseChannel(m_alarmSlot);
}

// ---- Goodies, ads, clock ----

float QuillbeckLevel::GetPowerupUpgradeTime() const
{
    return Brantle::RandomFloatInRange(m_gameSettings.powerupUpgradeTimeMin,
                                       m_gameSettings.powerupUpgradeTimeMax);
}

void QuillbeckLevel::AddAds(int count)
{
    m_adsOnFloor += count;
    Customer::RescheduleAllRequests();
}

void QuillbeckLevel::FreezeClock(const Vector2<float>& from)
{
    m_clockFreezeLeft = m_gameSettings.clockFreezeLength;
    // A zero-length freeze starts no effect: nothing would ever remove it.
    if (m_clockFreezeLeft <= 0.0f)
        return;
    // later: the LevelClock's clock-stopper effect from `from` for clockFreezeLength seconds.
    (void)from;
}
} // namespace Quillbeck
