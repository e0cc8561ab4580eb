#include "Floor/BannerAd.h"

#include "Floor/BannerAdBar.h"
#include "Level/QuillbeckLevel.h"

namespace Quillbeck
{
namespace
{
float Delay()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetBannerAdFadeoutDelay() : 0.0f;
}

float FadeTime()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetBannerAdFadeoutTime() : 0.0f;
}
} // namespace

BannerAd::BannerAd(BannerAdBar* bar) : AdvertPlacard(bar, "BannerAdImages", Delay(), FadeTime()) {}
} // namespace Quillbeck
