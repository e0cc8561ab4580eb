/*
 * Keeps the customer count and draws the queue of silhouettes. The constructor picks a random
 * image for each silhouette and fixes the full width. SetCount retargets an animation of
 * m_shownWidth. Draw lays out whole silhouettes leftwards from the right end of the shown width.
 */
#include "Level/CustomerLine.h"

#include "Base/Random.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/AnimatingTask.h"
#include "Framework/ObjectPtr.h"
#include "Graphics/DrawParams.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Level/QuillbeckLevel.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
Brantle::InternedName CustomerLine::LineName()
{
    static const Brantle::InternedName name("CustomerLine");
    return name;
}

CustomerLine::CustomerLine(int numCustomers)
    : MyMovingObject(LineName(), Depth), m_total(numCustomers), m_count(numCustomers)
{
    m_images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("CustomerSilhouetteImages").Get();
    // With no images, the line keeps zero widths and draws nothing.
    if (m_images && m_images->GetCount() > 0)
    {
        m_silhouetteWidth = static_cast<float>(m_images->GetWidth(0));
        // At most 8 silhouettes are made, however many customers there are. A negative count makes
        // none.
        const int shown = std::clamp(numCustomers, 0, MaxSilhouettes);
        for (int i = 0; i < shown; ++i)
            m_silhouettes.push_back(Brantle::RandomIntInRange(0, m_images->GetCount()));
    }
    m_fullWidth = m_silhouetteWidth * static_cast<float>(m_silhouettes.size());
    m_shownWidth = m_fullWidth;
}

void CustomerLine::SetCount(int count)
{
    m_count = count;
    // A level without customers has nothing to show (and nothing to divide by).
    const float target =
        m_total > 0 ? std::max(static_cast<float>(count), 0.0f) / static_cast<float>(m_total) * m_fullWidth
                    : 0.0f;
    // The named task replaces any animation still running, so rapid calls simply retarget the
    // glide.
    SetNamedTask(Brantle::InternedName("AnimateLineTask"),
                 new Brantle::AnimatingTask(&m_shownWidth, target, AnimateSeconds, 2.0f));
    // Only an exact 0 opens the overlay. Calls that take the count further below zero do not open
    // it again.
    if (count == 0)
        if (Brantle::ObjectPtr<QuillbeckLevel> level(QuillbeckLevelName()); level)
            level->ShowNoCustomersOverlay();
}

int CustomerLine::GetShownSilhouettes() const
{
    // Guards the division below and rejects a NaN width.
    if (m_silhouetteWidth <= 0.0f || !(m_shownWidth > 0.0f))
        return 0;
    // Truncation means a partly revealed silhouette is not drawn.
    const int whole = static_cast<int>(m_shownWidth / m_silhouetteWidth);
    return std::min(whole, static_cast<int>(m_silhouettes.size()));
}

void CustomerLine::Draw()
{
    namespace Graphics = Brantle::Graphics;
    if (!m_images || !IsVisible())
        return;
    const int shown = GetShownSilhouettes();
    const Brantle::Vector2<float>& location = GetLocation();
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.SetHAlign(0).SetVAlign(0);
    params.flags |= Graphics::DrawParams::Blend;
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    // The row hangs from the right edge of the shown width, so as that width shrinks the
    // silhouettes slide left, and the leftmost ones drop out as whole ones are lost.
    const float right = std::trunc(location.x) + std::trunc(m_shownWidth);
    for (int i = 0; i < shown; ++i)
        m_images->Draw(m_silhouettes[static_cast<std::size_t>(i)],
                       right - static_cast<float>(i + 1) * m_silhouetteWidth, location.y, params, canvas);
}
} // namespace Quillbeck
