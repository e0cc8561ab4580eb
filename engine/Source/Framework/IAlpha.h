// Component: opacity from 0 (transparent) to 1 (opaque).
#pragma once

namespace Brantle
{
class IAlpha
{
public:
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~IAlpha() = default;
};
} // namespace Brantle
