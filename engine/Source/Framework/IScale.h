// Component: a drawing scale per axis.
#pragma once

#include "Base/Vector2.h"

namespace Brantle
{
class IScale
{
public:
    virtual const Vector2<float>& GetScale() const = 0;
    virtual void SetScale(const Vector2<float>& scale) = 0;

protected:
    ~IScale() = default;
};
} // namespace Brantle
