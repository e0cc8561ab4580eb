/*
 * Fills an 800 by 600 rectangle from the origin with black at alpha Alpha, using a copy of the
 * current draw parameters so that only the colour changes for this one draw.
 */
#include "Screens/MainMenuDimRect.h"

#include "Base/ColorF.h"
#include "Base/Rect.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/RenderState.h"

namespace Quillbeck
{
void MainMenuDimRect::Draw()
{
    Brantle::Graphics::DrawParams params = *Brantle::Graphics::GetCurrentDrawParams();
    params.SetColor(Brantle::ColorF(0.0f, 0.0f, 0.0f, Alpha));
    Brantle::Graphics::DrawFilledRect(Brantle::Rect<int>(0, 0, 800, 600), params,
                                      Brantle::Graphics::GetCurrentCanvas());
}
} // namespace Quillbeck
