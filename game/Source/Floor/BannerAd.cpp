/*
 * Builds a banner placard for a banner sign, reading its fade delay and fade time from the current
 * level, or using 0 for both when there is no level.
 */
#include "Floor/BannerAd.h"

#include "Floor/BannerAdBar.h"
#include "Level/QuillbeckLevel.h"

namespace Quillbeck
{
namespace
{
// Both helpers run before the base constructor, since their results are its arguments.
float BannerDelay()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetBannerAdFadeoutDelay() : 0.0f;
}

float BannerFadeTime()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetBannerAdFadeoutTime() : 0.0f;
}
} // namespace

BannerAd::BannerAd(BannerAdBar* bar) : AdvertPlacard(bar, "BannerAdImages", BannerDelay(), BannerFadeTime())
{
}
} // namespace Quillbeck
