/*
 * Defines the banner sign's kind and gives it a standard upgrade box whose receiver is the sign,
 * so a purchase reaches AdvertSign::UpgradeCompleted.
 */
#include "Floor/BannerAdBar.h"

#include "Floor/BannerAd.h"
#include "Floor/StandardUpgradeBox.h"

namespace Quillbeck
{
// Field order follows AdvertKind. The weight of 2 is what CreateAd and RemoveAd add to and take
// from the level.
const AdvertKind BannerAdBar::Kind = {"BannerAdSign",
                                      "BannerAdBar",
                                      "BannerAdSprite",
                                      "BannerAdIconSpriteType",
                                      "BannerAdStarburst",
                                      "BannerAdStarburstSpriteType",
                                      2,
                                      false};

BannerAdBar::BannerAdBar(const std::vector<int>& costs, const Brantle::Vector2<float>& boxLocation)
    : AdvertSign(Kind)
{
    // The sign owns the box from here on. SetBox places it and adds it to the current screen.
    SetBox(new StandardUpgradeBox(PowerupType::BannerAdBar, this, costs), boxLocation);
}

// Called by CreateAd for each hung placard.
AdvertPlacard* BannerAdBar::MakePlacard()
{
    return new BannerAd(this);
}
} // namespace Quillbeck
