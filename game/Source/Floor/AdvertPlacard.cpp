/*
 * Builds a placard showing one random picture from a named image list, and drives its life with a
 * serial task: a timed wait for the fade-out delay, a linear fade of m_fade from 1 to 0 over the
 * fade-out time, then a call asking the sign to remove it; Draw folds the fade into alpha.
 */
#include "Floor/AdvertPlacard.h"

#include "Base/Log.h"
#include "Base/Random.h"
#include "Floor/AdvertSign.h"
#include "Foundation/FunctionTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Graphics/DrawParams.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListResources.h"
#include "Graphics/RenderState.h"

namespace Quillbeck
{
AdvertPlacard::AdvertPlacard(AdvertSign* bar, const char* imageListName, float fadeoutDelay,
                             float fadeoutTime)
    : MyMovingObject(Depth), m_bar(bar)
{
    m_images = Brantle::Graphics::FindImageList(Brantle::InternedName(imageListName));
    if (m_images && m_images->GetCount() > 0)
    {
        // Index is in [0, count); width and height follow that picture.
        m_imageIndex = Brantle::RandomIntBelow(m_images->GetCount());
        SetWidth(static_cast<float>(m_images->GetWidth(m_imageIndex)));
        SetHeight(static_cast<float>(m_images->GetHeight(m_imageIndex)));
    }
    else
    {
        BRANTLE_LOG("AdvertPlacard: image list \"%s\" not found or empty\n", imageListName);
        // Null makes Draw skip the placard, even when the list was found but empty.
        m_images = nullptr;
    }

    // A linear fade that hands the rest of its last frame on, so a fade time
    // of 0 takes the placard down in the frame its delay ends.
    float elapsed = 0.0f;
    auto* life = new Brantle::SerialTask(new Brantle::TimedTask(fadeoutDelay));
    life->AddTask(new FunctionTask<AdvertPlacard>(
        [elapsed, fadeoutTime](AdvertPlacard* self, float dt) mutable
        {
            elapsed += dt;
            if (elapsed >= fadeoutTime)
            {
                self->m_fade = 0.0f;
                // Example: fadeoutTime 0.5, elapsed 0.45 and dt 0.1 give elapsed 0.55, so the fade
                // used 0.05 of this frame and the rest is handed on; a fadeoutTime of 0 finishes
                // here, so the division below never sees 0.
                return Brantle::TaskStatus::FinishedAfter(dt - (elapsed - fadeoutTime));
            }
            self->m_fade = 1.0f - elapsed / fadeoutTime;
            return Brantle::TaskRunning;
        }));
    life->AddTask(new FunctionTask<AdvertPlacard>(&AdvertPlacard::OnFadedOut));
    AddTask(life);
}

void AdvertPlacard::Draw()
{
    if (!IsVisible() || !m_images)
        return;
    namespace Graphics = Brantle::Graphics;
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.flags |= Graphics::DrawParams::Blend;
    params.clipRect = GetClipRect();
    Brantle::ColorF tint = GetColor();
    // The fade scales the clamped alpha, so the placard turns transparent as it fades.
    tint.a = m_fade * GetClampedAlpha();
    params.SetImageColor(tint);
    params.SetHAlign(m_hAlign).SetVAlign(m_vAlign);
    const Brantle::Vector2<float>& location = GetLocation();
    m_images->Draw(m_imageIndex, location.x, location.y, params, Graphics::GetCurrentCanvas());
}

Brantle::TaskStatus AdvertPlacard::OnFadedOut()
{
    // A placard without a sign just finishes.
    if (m_bar)
        m_bar->RemoveAd(this);
    return Brantle::TaskFinished;
}
} // namespace Quillbeck
