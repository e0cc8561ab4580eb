// The speech bubble over a customer: the bubble picture with the picture of
// the colour or shape she asks for centred in it. Both fade with the
// bubble's alpha. The bounds cover the larger of the two pictures.
#pragma once

#include "Foundation/MyMovingObject.h"

#include <string>

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class CustomerRequestBubble : public MyMovingObject
{
public:
    static constexpr float Depth = 9.0f;
    // Where the request picture's centre sits from the bubble's location.
    static constexpr float PictureX = 61.0f;
    static constexpr float PictureY = 27.0f;

    // kind: 1 colour, 2 shape, -1 both ("<Colour> <Shape>Request").
    CustomerRequestBubble(int kind, int color, int shape);

    Brantle::InternedName GetTypeName() const override;
    void Draw() override;

    int GetRequestKind() const { return m_kind; }
    int GetRequestColor() const { return m_color; }
    int GetRequestShape() const { return m_shape; }
    const std::string& GetImageBase() const { return m_imageBase; }

private:
    int m_kind;
    int m_color;
    int m_shape;
    std::string m_imageBase;
    Brantle::Graphics::Image* m_requestImage = nullptr;
    Brantle::Graphics::Image* m_bubbleImage = nullptr;
};
} // namespace Quillbeck
