// BannerAdBar: the banner sign ("BannerAdSign") with its plain goodie box
// that sells banner ads (goodie BannerAdBar). A hung banner counts as two ads
// for the customers' requests; it fires no tutorial events. Built by the level
// layout from "BannerAdBarDonationBox" (the box where the element says, the
// sign at the game settings' bannerAdBarLocX/Y) and for a bought endless
// goodie.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/AdvertSign.h"

#include <vector>

namespace Quillbeck
{
class BannerAdBar : public AdvertSign
{
public:
    static const AdvertKind Kind;

    // The box with the prices, at boxLocation; the sign itself stays at (0, 0)
    // until the builder places it.
    BannerAdBar(const std::vector<int>& costs, const Brantle::Vector2<float>& boxLocation);

protected:
    AdvertPlacard* MakePlacard() override;
};
} // namespace Quillbeck
