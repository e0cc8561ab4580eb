// The goodie part of the store floor: the storage stations and goodie boxes
// of a level's layout, and the goodies an endless run has bought.
#include "Level/QuillbeckLevel.h"

#include "Base/Log.h"
#include "Floor/CartWrapperUpgradeBox.h"
#include "Floor/ClockStopUpgradeBox.h"
#include "Floor/CurrentScreen.h"
#include "Floor/GiftUpgradeBox.h"
#include "Floor/MistakeEraserUpgradeBox.h"
#include "Floor/ReturnsUpgradeBox.h"
#include "Floor/StorageStation.h"
#include "Floor/StorageStationState.h"
#include "Floor/SuperSweetsUpgradeBox.h"
#include "Floor/SweetsUpgradeBox.h"
#include "Floor/WrappingPaperUpgradeBox.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"
#include "Level/EndlessPowerup.h"
#include "Level/LayoutReading.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
using Brantle::Vector2;
using namespace LayoutReading;

// Pairs a child element name of the layout with the powerup type that MakeGoodieBox builds for it.
// LoadGoodieLayout walks BoxElements in table order.
struct BoxElement
{
    // The node name looked up under the layout node, for example "SweetsBox".
    const char* element;
    // The PowerupType value handed to MakeGoodieBox. Every type listed in BoxElements has a case
    // there, so the layout path never gets a null box from it.
    int type;
};

// The layout's box elements in building order.
constexpr BoxElement BoxElements[] = {
    {"GiftBox", PowerupType::GiftBox},
    {"TripleGiftBox", PowerupType::TripleGiftBox},
    {"SweetsBox", PowerupType::Sweets},
    {"SuperSweetsBox", PowerupType::SuperSweets},
    {"ReturnsBox", PowerupType::Returns},
    {"WrappingPaperBox", PowerupType::WrappingPaper},
    {"CartWrapperBox", PowerupType::CartWrapper},
    {"ClockStopBox", PowerupType::ClockStop},
    {"MistakeEraserBox", PowerupType::MistakeEraser},
};
} // namespace

// Allocates a fresh box for a powerup type, priced by the cost list GetPowerupCosts returns for
// that type, and hands the new object to the caller. GiftBox and TripleGiftBox share
// GiftUpgradeBox; they differ only in their cost list and in the count passed (1 or 3).
UpgradeBox* QuillbeckLevel::MakeGoodieBox(int type) const
{
    switch (type)
    {
    case PowerupType::GiftBox:
        return new GiftUpgradeBox(PowerupType::GiftBox, GetPowerupCosts(GiftCosts), 1);
    case PowerupType::TripleGiftBox:
        return new GiftUpgradeBox(PowerupType::TripleGiftBox, GetPowerupCosts(TripleGiftCosts), 3);
    case PowerupType::Sweets:
        return new SweetsUpgradeBox(GetPowerupCosts(SweetsCosts));
    case PowerupType::SuperSweets:
        return new SuperSweetsUpgradeBox(GetPowerupCosts(SuperSweetsCosts));
    case PowerupType::Returns:
        return new ReturnsUpgradeBox(GetPowerupCosts(ReturnsCosts));
    case PowerupType::WrappingPaper:
        return new WrappingPaperUpgradeBox(GetPowerupCosts(WrappingPaperCosts));
    case PowerupType::CartWrapper:
        return new CartWrapperUpgradeBox(GetPowerupCosts(CartWrapperCosts));
    case PowerupType::ClockStop:
        return new ClockStopUpgradeBox(GetPowerupCosts(ClockStopCosts));
    case PowerupType::MistakeEraser:
        return new MistakeEraserUpgradeBox(GetPowerupCosts(MistakeEraserCosts));
    // Types with no box of their own, such as StorageStation or the ad bars, give nullptr, so a
    // caller that can receive them must test the result.
    default:
        return nullptr;
    }
}

// Builds the goodie objects of one layout: all StorageStation elements first, then each box kind
// in BoxElements order. Objects therefore reach the screen grouped by kind, not in document order.
// Every element supplies a location and an optional blink, and the blink starts only once the
// object is on screen.
void QuillbeckLevel::LoadGoodieLayout(XmlReader& reader, const xmlpp::Node* layout)
{
    // A state past the table would index past it: 0 .. N (N: full, no box) only.
    const int storageStates = StorageStationState::GetStateCount();
    for (const xmlpp::Node* element : reader.FindNodes(layout, "StorageStation"))
    {
        const Vector2<float> at = ReadLocation(reader, element);
        // The range is inclusive: with 3 table states, 0 to 3 are accepted and 4 fails the file.
        const int state = reader.GetRequiredAttributeInRange<int>(element, "state", 0, storageStates);
        const bool blink = ReadBlink(reader, element);
        // The station is placed and blinked only when AddToCurrentScreen hands back a non-null
        // pointer.
        if (StorageStation* station = AddToCurrentScreen(new StorageStation(state)))
        {
            station->SetLocation(at);
            if (blink)
                station->StartNewPowerupBlink();
        }
    }
    for (const BoxElement& kind : BoxElements)
    {
        const std::vector<xmlpp::Node*> elements = reader.FindNodes(layout, kind.element);
        // The clock stop belongs to endless shifts only.
        if (kind.type == PowerupType::ClockStop && !m_endless)
            continue;
        for (const xmlpp::Node* element : elements)
        {
            const Vector2<float> at = ReadLocation(reader, element);
            const bool blink = ReadBlink(reader, element);
            // The same rule as for stations: location and blink are applied only to a box that
            // AddToCurrentScreen returned.
            if (UpgradeBox* box = AddToCurrentScreen(MakeGoodieBox(kind.type)))
            {
                box->SetLocation(at);
                if (blink)
                    box->StartNewPowerupBlink();
            }
        }
    }
}

// Installs one goodie that an endless run bought, at its slot position. Storage stations are
// validated and built here and ad bars go to InstallEndlessAdvert. Every other type goes through
// MakeGoodieBox, so a type it has no case for installs nothing.
void QuillbeckLevel::InstallEndlessGoodie(const Vector2<float>& at, const EndlessPowerup& bought)
{
    if (bought.type == PowerupType::StorageStation)
    {
        // A state the table does not have would index past it: skipped, so the run goes on.
        const int states = StorageStationState::GetStateCount();
        // Uses the same inclusive bound as the layout reader: with 3 states, state 3 builds and 4
        // is logged and skipped. The -1 that ReadAvailableUpgrades gives a purchase without a
        // state is skipped too.
        if (bought.state < 0 || bought.state > states)
        {
            BRANTLE_LOG(
                "InstallEndlessUpgrades: bought storage station at (%g, %g) skipped: state %d is not 0 "
                "to %d\n",
                static_cast<double>(at.x), static_cast<double>(at.y), bought.state, states);
            return;
        }
        if (StorageStation* station = AddToCurrentScreen(new StorageStation(bought.state)))
            station->SetLocation(at);
        return;
    }
    // Ad bars are not boxes: they take the advert path and return before MakeGoodieBox is reached.
    if (bought.type == PowerupType::AdBar || bought.type == PowerupType::BannerAdBar)
    {
        InstallEndlessAdvert(at, bought.type);
        return;
    }
    if (UpgradeBox* box = MakeGoodieBox(bought.type))
    {
        AddToCurrentScreen(box);
        box->SetLocation(at);
    }
}
} // namespace Quillbeck
