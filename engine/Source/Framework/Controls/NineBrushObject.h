// A panel stretched over a rectangle: the nine-slice of its images (items 0
// to 8: corners fixed, edges and centre tiled), faded by its alpha; the tint's
// colour stays the render state's. It takes no input. Nothing is drawn while
// it is hidden, without images or at alpha 0. The images are not owned.
#pragma once

#include "Framework/AlphaComponent.h"
#include "Framework/BoundsComponent.h"
#include "Framework/DrawableObject.h"
#include "Framework/VisibleComponent.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

class NineBrushObject : public DrawableObject,
                        public BoundsComponent,
                        public AlphaComponent,
                        public VisibleComponent
{
public:
    // The alpha starts at 1.
    NineBrushObject(InternedName name, float depth, const Vector2<float>& location, float width, float height,
                    Graphics::IImageList* images);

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
