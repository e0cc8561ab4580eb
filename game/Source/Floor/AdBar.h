// AdBar: the ad sign ("AdSign") with its box that sells adverts (goodie
// AdBar). A hung advert counts as one ad for the customers' requests and
// fires the tutorial's "AdPurchased". Built by the level layout from
// "AdBarDonationBox" (the box where the element says, the sign at the game
// settings' adBarLocX/Y) and for a bought endless goodie.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/AdvertSign.h"

#include <vector>

namespace Quillbeck
{
class AdBar : public AdvertSign
{
public:
    static const AdvertKind Kind;

    // The box with the prices, at boxLocation; the sign itself stays at (0, 0)
    // until the builder places it.
    AdBar(const std::vector<int>& costs, const Brantle::Vector2<float>& boxLocation);

protected:
    AdvertPlacard* MakePlacard() override;
};
} // namespace Quillbeck
