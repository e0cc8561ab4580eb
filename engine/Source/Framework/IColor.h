// Component: a tint colour; its alpha is the IAlpha value.
#pragma once

#include "Base/ColorF.h"
#include "Framework/IAlpha.h"

namespace Brantle
{
class IColor : public IAlpha
{
public:
    virtual const ColorF& GetColor() const = 0;
    virtual void SetColor(const ColorF& color) = 0;

protected:
    ~IColor() = default;
};
} // namespace Brantle
