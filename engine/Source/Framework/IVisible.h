// Component: shown or hidden. A hidden object gets no input and is never hovered.
#pragma once

namespace Brantle
{
class IVisible
{
public:
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;

protected:
    ~IVisible() = default;
};
} // namespace Brantle
