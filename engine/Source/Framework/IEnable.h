// Component: enabled or disabled. A disabled object gets no input and is never hovered.
#pragma once

namespace Brantle
{
class IEnable
{
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~IEnable() = default;
};
} // namespace Brantle
