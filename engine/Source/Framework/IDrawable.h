// Component: something the object database draws, lowest depth first (the
// highest depth ends up in front). Visibility is the drawable's own business.
#pragma once

namespace Brantle
{
class IDrawable
{
public:
    virtual float GetDepth() const = 0;
    virtual void Draw() = 0;

protected:
    ~IDrawable() = default;
};
} // namespace Brantle
