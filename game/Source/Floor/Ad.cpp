/*
 * Makes an ad placard from "AdImages" with fade-out times read from the current level once, when
 * it is built.
 */
#include "Floor/Ad.h"

#include "Floor/AdBar.h"
#include "Level/QuillbeckLevel.h"

namespace Quillbeck
{
namespace
{
// No current level gives 0.
float Delay()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetAdFadeoutDelay() : 0.0f;
}

float FadeTime()
{
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    return level ? level->GetAdFadeoutTime() : 0.0f;
}
} // namespace

Ad::Ad(AdBar* bar) : AdvertPlacard(bar, "AdImages", Delay(), FadeTime()) {}
} // namespace Quillbeck
