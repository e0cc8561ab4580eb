// BannerAd: the placard of a banner ad hanging on the banner sign
// (BannerAdBar): a picture of "BannerAdImages", faded out after the level's
// bannerAdFadeoutDelay over bannerAdFadeoutTime.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/AdvertPlacard.h"

namespace Quillbeck
{
class BannerAdBar;

class BannerAd : public AdvertPlacard
{
public:
    explicit BannerAd(BannerAdBar* bar);
};
} // namespace Quillbeck
