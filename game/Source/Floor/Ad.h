// Ad: the placard of an advert hanging on the ad sign (AdBar): a picture of
// "AdImages", faded out after the level's adFadeoutDelay over adFadeoutTime.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/AdvertPlacard.h"

namespace Quillbeck
{
class AdBar;

class Ad : public AdvertPlacard
{
public:
    explicit Ad(AdBar* bar);
};
} // namespace Quillbeck
