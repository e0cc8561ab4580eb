// The base of the stock drawable objects a screen puts up without a class of
// its own (text and image sprites): a name, a depth, a location, a colour with
// alpha, visibility and an alignment. The location is the anchor the alignment
// refers to: horizontally 0 left (the item starts at x), 1 centred on x, 2
// ending at x; vertically 0 top, 1 middle, 2 bottom. A sprite with an empty
// name is not entered in its screen's name map, so ObjectPtr cannot find it.
// Sprites have no Update behaviour and take no input.
#pragma once

#include "Framework/ColorComponent.h"
#include "Framework/DrawableObject.h"
#include "Framework/LocationComponent.h"
#include "Framework/VisibleComponent.h"

namespace Brantle
{
class SpriteObject : public DrawableObject,
                     public LocationComponent,
                     public ColorComponent,
                     public VisibleComponent
{
public:
    SpriteObject(InternedName name, float depth) : m_name(name), m_depth(depth) {}

    InternedName GetName() const override { return m_name; }
    InternedName GetTypeName() const override { return m_typeName; }
    float GetDepth() const override { return m_depth; }
    void Draw() override {}

    int GetHAlign() const { return m_hAlign; }
    int GetVAlign() const { return m_vAlign; }
    void SetHAlign(int hAlign) { m_hAlign = hAlign; }
    void SetVAlign(int vAlign) { m_vAlign = vAlign; }

protected:
    // For subclasses, before the sprite is added to a screen.
    void SetTypeName(InternedName typeName) { m_typeName = typeName; }

private:
    InternedName m_name;
    InternedName m_typeName;
    float m_depth;
    int m_hAlign = 0;
    int m_vAlign = 0;
};
} // namespace Brantle
