// The seam between an Image and the device texture made from it. The texture
// classes derive from this; an Image owns its container through this base and
// deletes it through the virtual destructor, so it needs to know nothing of the
// device.
#pragma once

#include <cstdint>
#include <memory>

namespace Brantle::Graphics
{
class Image;

class TextureContainerBase
{
public:
    virtual ~TextureContainerBase() = default;

    // False once the device dropped the surface (device lost or rebuilt); the
    // image then replaces the container with a new one.
    virtual bool HasSurface() const = 0;
    // Uploads the image's current pixels into the surface.
    virtual void CopyPixelsToSurface() = 0;
    // The image's pixel array moved: the container reads pixels from now on
    // (null: the image dropped them, and they must not be read again).
    virtual void RebindPixels(const std::uint32_t* pixels) = 0;
};

// Makes and fills the texture of one image on the current device. Supplied by
// the display; the image calls it when it has no usable container.
class ITextureMaker
{
public:
    virtual ~ITextureMaker() = default;
    // A container bound to image's pixels with its surface already uploaded, or
    // null when the device cannot make one.
    virtual std::unique_ptr<TextureContainerBase> MakeTexture(Image& image) = 0;
};
} // namespace Brantle::Graphics
