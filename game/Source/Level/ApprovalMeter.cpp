/*
 * Keeps the approval value between the meter's limits and draws it as whole thumbs. AddApproval
 * and SpendApproval change the value. GetShownThumbs turns it into a count from 0 to 5. Draw uses
 * that count to pick a background and to clip the thumb strip to a width from RevealedWidths.
 */
#include "Level/ApprovalMeter.h"

#include "Graphics/DrawParams.h"
#include "Graphics/ImageList.h"
#include "Graphics/RenderState.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>
#include <cmath>

namespace Quillbeck
{
Brantle::InternedName ApprovalMeter::MeterName()
{
    static const Brantle::InternedName name("ApprovalMeter");
    return name;
}

ApprovalMeter::ApprovalMeter(float maxApproval)
    : MyMovingObject(MeterName(), Depth), m_maxApproval(maxApproval)
{
    m_images = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("ApprovalMeterImages").Get();
}

Brantle::TaskStatus ApprovalMeter::AddApproval(float amount)
{
    // Only the top is capped, so a negative amount can take the value below 0. GetShownThumbs then
    // reports 0 thumbs.
    m_approval = std::min(m_approval + amount, m_maxApproval);
    return Brantle::TaskFinished;
}

void ApprovalMeter::SpendApproval(float amount)
{
    m_approval = std::max(m_approval - amount, 0.0f);
}

int ApprovalMeter::GetShownThumbs() const
{
    // Clamped before it indexes the width table: the value itself has no lower limit.
    const float whole = std::floor(m_approval);
    // Written as a negated test so that a NaN value also counts as 0 thumbs. For example, an
    // approval of 3.7 floors to 3, which gives 3 thumbs and a revealed width of 71.
    if (!(whole > 0.0f))
        return 0;
    return whole >= static_cast<float>(MaxThumbs) ? MaxThumbs : static_cast<int>(whole);
}

Brantle::Vector2<float> ApprovalMeter::GetThumbPosition() const
{
    const Brantle::Vector2<float>& location = GetLocation();
    return Brantle::Vector2<float>(location.x + 21.0f, location.y + 6.0f);
}

void ApprovalMeter::Draw()
{
    namespace Graphics = Brantle::Graphics;
    if (!m_images || !IsVisible())
        return;
    const int thumbs = GetShownThumbs();
    const Brantle::Vector2<float>& location = GetLocation();
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.SetHAlign(0).SetVAlign(0);
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    // Item 1 is the full-row background, used only at 5 thumbs. Item 0 is used for every other
    // count.
    m_images->Draw(thumbs == MaxThumbs ? 1 : 0, location.x, location.y, params, canvas);
    if (thumbs == 0)
        return;
    // The source rectangle reveals the strip from its left edge. For example, 2 thumbs show the
    // strip's first 51 pixels.
    params.SetSourceRect(Brantle::Rect<int>(0, 0, RevealedWidths[thumbs], m_images->GetHeight(1)));
    m_images->Draw(2, location.x, location.y, params, canvas);
}
} // namespace Quillbeck
