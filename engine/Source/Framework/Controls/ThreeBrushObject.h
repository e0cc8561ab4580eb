// A bar stretched over a width: the horizontal three-slice of its images
// (item 0 the left cap, 1 the tiled middle, 2 the right cap), tinted by its
// colour, alpha included. It has no height of its own (its bounds are 0 high,
// so no point is ever inside) and takes no input. Nothing is drawn while it
// is hidden, without images or at alpha 0. The images are not owned.
#pragma once

#include "Framework/BoundsComponent.h"
#include "Framework/ColorComponent.h"
#include "Framework/DrawableObject.h"
#include "Framework/VisibleComponent.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

class ThreeBrushObject : public DrawableObject,
                         public BoundsComponent,
                         public VisibleComponent,
                         public ColorComponent
{
public:
    // The colour starts opaque white.
    ThreeBrushObject(InternedName name, float depth, const Vector2<float>& location,
                     Graphics::IImageList* images, float width);

    InternedName GetName() const override { return m_name; }
    float GetDepth() const override { return m_depth; }
    void Draw() override;

    Graphics::IImageList* GetImages() const { return m_images; }

private:
    InternedName m_name;
    Graphics::IImageList* m_images;
    float m_depth;
};
} // namespace Brantle
