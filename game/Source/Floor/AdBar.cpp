/*
 * Defines the ad sign's kind, gives the sign an AdUpgradeBox selling at the given costs, and makes
 * Ad placards through MakePlacard.
 */
#include "Floor/AdBar.h"

#include "Floor/Ad.h"
#include "Floor/AdUpgradeBox.h"

namespace Quillbeck
{
const AdvertKind AdBar::Kind = {
    "AdSign", "AdBar", "AdSprite", "AdIconSpriteType", "AdStarburst", "AdStarburstSpriteType", 1, true};

AdBar::AdBar(const std::vector<int>& costs, const Brantle::Vector2<float>& boxLocation) : AdvertSign(Kind)
{
    SetBox(new AdUpgradeBox(this, costs), boxLocation);
}

AdvertPlacard* AdBar::MakePlacard()
{
    return new Ad(this);
}
} // namespace Quillbeck
