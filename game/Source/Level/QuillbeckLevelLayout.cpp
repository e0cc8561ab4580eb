// QuillbeckLevel's builder of the store floor: the "LevelLayout" element of a
// level file, and the goodies an endless run has bought.
#include "Level/QuillbeckLevel.h"

#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Floor/Conveyer.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerStationState.h"
#include "Floor/Decoration.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListResources.h"
#include "Level/EndlessGame.h"
#include "Level/LayoutReading.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;
using namespace LayoutReading;

constexpr const char* DecorationImagesName = "DecorationImages";

// Up to this many shifts the belt speed grows by repeated multiplication, as
// the tuning table was worked out; beyond, one power does it, so a huge shift
// number from a save never loops for long.
constexpr int RepeatedGrowthShifts = 64;
// An endless belt never runs faster than this (pixels per second): far past
// playable, but its per-frame steps stay small enough to count in whole pixels.
constexpr double MaxEndlessBeltSpeed = 10000.0;

int StationStateCount()
{
    return CustomerStationState::GetCount();
}
} // namespace

// ---------------------------------------------------------------- layout --

void QuillbeckLevel::LoadLevelLayout(XmlReader& reader, const xmlpp::Node* settings)
{
    const xmlpp::Node* layout = reader.GetRequiredChild(settings, "LevelLayout");
    for (const xmlpp::Node* node : reader.FindNodes(layout, "Decoration"))
        AddLayoutDecoration(reader, node);
    LoadAdvertLayout(reader, layout);
    for (const xmlpp::Node* node : reader.FindNodes(layout, "Conveyer"))
        AddLayoutConveyer(reader, node);
    for (const xmlpp::Node* node : reader.FindNodes(layout, "CustomerStation"))
        AddLayoutCustomerStation(reader, node);
    LoadGoodieLayout(reader, layout);
}

void QuillbeckLevel::AddLayoutDecoration(XmlReader& reader, const xmlpp::Node* node)
{
    const Vector2<float> location = ReadLocation(reader, node);
    auto* images = dynamic_cast<Brantle::Graphics::ImageList*>(
        Brantle::Graphics::FindImageList(Brantle::InternedName(DecorationImagesName)));
    if (!images || images->GetCount() < 1)
        reader.Fail(node, std::string("a Decoration needs the image list \"") + DecorationImagesName +
                              "\" of the department, which has no images here");
    const int type = reader.GetRequiredAttributeInRange<int>(node, "type", 1, images->GetCount());
    AddToScreenOrDrop(new Decoration(location, images->GetImageAt(type - 1)));
}

void QuillbeckLevel::AddLayoutConveyer(XmlReader& reader, const xmlpp::Node* node)
{
    const Vector2<float> location = ReadLocation(reader, node);
    const int length = reader.GetRequiredAttributeMin<int>(node, "length", 1);
    const bool vertical = reader.GetRequiredAttribute<bool>(node, "vertical");
    const bool reversed = reader.GetRequiredAttribute<bool>(node, "reversed");
    float speed = reader.GetRequiredAttributeMin<float>(node, "speed", 0.0f);
    const int gapMin = reader.GetRequiredAttributeMin<int>(node, "pixelsBetweenShapesMin", 0);
    const int gapMax = reader.GetRequiredAttributeMin<int>(node, "pixelsBetweenShapesMax", gapMin);
    const int speedUpWhen = reader.GetRequiredAttributeMin<int>(node, "speedUpWhen", 0);
    const int speedUpUntil = reader.GetRequiredAttributeMin<int>(node, "speedUpUntil", speedUpWhen);
    float speedUpSpeed = reader.GetRequiredAttributeMin<float>(node, "speedUpSpeed", speed);
    bool upgradable = reader.GetRequiredAttribute<bool>(node, "upgradable");
    const bool blink = ReadBlink(reader, node);
    if (m_endless)
    {
        const EndlessGame* run = EndlessGame::Instance();
        speed = ScaleEndlessBeltSpeed(speed, m_levelSettings.beltSpeedMultiplier, run->GetShiftNumber());
        speedUpSpeed = std::max(speedUpSpeed, speed);
        upgradable = upgradable || run->HasBeltStopper();
    }
    Conveyer* belt = AddToScreenOrDrop(new Conveyer(location, length, vertical, reversed, speed, gapMin,
                                                    gapMax, speedUpWhen, speedUpUntil, speedUpSpeed,
                                                    upgradable, m_powerupCosts[ConveyerCosts]));
    if (belt && blink)
        belt->StartNewPowerupBlink();
}

void QuillbeckLevel::AddLayoutCustomerStation(XmlReader& reader, const xmlpp::Node* node)
{
    const Vector2<float> location = ReadLocation(reader, node);
    // 0 is a station without a cart until its first upgrade; N the largest cart.
    const int state = reader.GetRequiredAttributeInRange<int>(node, "state", 0, StationStateCount());
    const bool hasCustomer = reader.GetRequiredAttribute<bool>(node, "hasCustomer");
    const bool blink = ReadBlink(reader, node);
    CustomerStation* station = AddToScreenOrDrop(new CustomerStation(state, hasCustomer));
    if (!station)
        return;
    station->SetLocation(location);
    if (blink)
        station->StartNewPowerupBlink();
}

float QuillbeckLevel::ScaleEndlessBeltSpeed(float speed, float multiplier, int shiftNumber)
{
    if (shiftNumber <= 0)
        return speed;
    double scaled = speed;
    if (shiftNumber <= RepeatedGrowthShifts)
        for (int shift = 0; shift < shiftNumber; ++shift)
            scaled *= multiplier;
    else
        scaled *= std::pow(static_cast<double>(multiplier), shiftNumber);
    return static_cast<float>(std::min(scaled, MaxEndlessBeltSpeed));
}

// ------------------------------------------------------- endless goodies --

void QuillbeckLevel::InstallEndlessUpgrades()
{
    for (const EndlessPowerupSlot& slot : EndlessGame::Instance()->GetSlots())
    {
        const EndlessPowerup& bought = slot.GetPurchasedPowerup();
        switch (bought.type)
        {
        case PowerupType::CustomerStation:
        {
            // A state the table does not have (or none, -1) would build a
            // station without a cart size: skipped, so the run goes on.
            if (bought.state < 0 || bought.state > StationStateCount())
            {
                BRANTLE_LOG(
                    "InstallEndlessUpgrades: bought customer station at (%g, %g) skipped: state %d is "
                    "not 0 to %d\n",
                    static_cast<double>(slot.GetPosition().x), static_cast<double>(slot.GetPosition().y),
                    bought.state, StationStateCount());
                break;
            }
            if (CustomerStation* station = AddToScreenOrDrop(new CustomerStation(bought.state, false)))
                station->SetLocation(slot.GetPosition());
            break;
        }
        case PowerupType::BeltStopper:
            // The layout's belts became upgradable instead.
            break;
        default:
            // A slot without a purchase is "none".
            InstallEndlessGoodie(slot.GetPosition(), bought);
            break;
        }
    }
}
} // namespace Quillbeck
