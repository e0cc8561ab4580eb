// The drawing device of a display: SDL's renderer on a window, or a test's
// recording device. The graphics layer draws through this and never sees SDL.
//
// Rules:
// - Coordinates are pixels of the scene (x right, y down); the device scales the
//   scene to the window's drawable size and letterboxes it.
// - Colours are 32-bit 0xAARRGGBB. Geometry, lines and points blend by source
//   alpha; textured geometry multiplies the texture by the vertex colour.
// - Texture coordinates run from 0 to 1 over the whole texture.
// - Results: 0 done, negative the device refused (nothing was drawn).
// - UI thread only. Textures must be destroyed before their device.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace Brantle::Platform
{
struct RenderVertex
{
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t argb = 0;
    float u = 0.0f;
    float v = 0.0f;
};

// A pixel layout: bits per pixel (counted by bytes: a 4-byte format is 32) and
// the channel masks (0 for a channel the format lacks).
struct PixelFormat
{
    int bitsPerPixel = 0;
    std::uint32_t alphaMask = 0;
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
};

class IRenderTexture
{
public:
    virtual ~IRenderTexture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual const PixelFormat& GetFormat() const = 0;
    // Write access to the whole texture: the first byte and the bytes from one
    // row to the next; null when the lock failed. Contents are undefined until
    // written; every lock must be followed by Unlock.
    virtual void* Lock(int& pitch) = 0;
    // Makes what was written the texture's contents; 0 or negative.
    virtual int Unlock() = 0;
    // Replaces the whole contents with GetHeight() rows of GetWidth() pixels
    // in the texture's format, pitch bytes from one row to the next; 0 or
    // negative. A device may take them without a copy of its own.
    virtual int Update(const void* pixels, int pitch)
    {
        int targetPitch = 0;
        auto* target = static_cast<unsigned char*>(Lock(targetPitch));
        if (!target)
            return -1;
        const std::size_t rowBytes = static_cast<std::size_t>(GetWidth()) * (GetFormat().bitsPerPixel / 8);
        for (int y = 0; y < GetHeight(); ++y)
            std::memcpy(target + static_cast<std::size_t>(y) * targetPitch,
                        static_cast<const unsigned char*>(pixels) + static_cast<std::size_t>(y) * pitch,
                        rowBytes);
        return Unlock();
    }
};

// What textures the device can make.
struct RenderDeviceCaps
{
    int maxTextureWidth = 0; // 0: the device did not say
    int maxTextureHeight = 0;
    bool powerOfTwoTextures = false;
    bool squareTextures = false;
};

class IRenderDevice
{
public:
    virtual ~IRenderDevice() = default;

    virtual RenderDeviceCaps GetCaps() const = 0;
    // The back buffer's size in scene pixels.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Scales the scene again to what the window really shows now (its
    // drawable size, whatever size was asked for): as large as fits, centred,
    // with bars on two sides. Called when the window moved or changed size.
    virtual void FitToOutput() {}

    // A texture of exactly width x height in the 32-bit ARGB layout (alpha
    // false: the alpha bytes are ignored), filtered linearly; null on failure.
    virtual std::unique_ptr<IRenderTexture> CreateTexture(int width, int height, bool alpha) = 0;
    // A texture in the screen's own pixel format, rewritten every frame (the
    // software canvas's frame); null on failure.
    virtual std::unique_ptr<IRenderTexture> CreateScreenTexture(int width, int height) = 0;

    // Limits drawing to rect (scene pixels); null draws everywhere.
    virtual int SetClipRect(const Rect<int>* rect) = 0;
    // The whole back buffer becomes transparent black.
    virtual int Clear() = 0;
    // Triangles: indexCount indices (three per triangle) into vertices.
    // texture null: the vertex colours alone.
    virtual int DrawGeometry(IRenderTexture* texture, const RenderVertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
    // Connected lines through count points.
    virtual int DrawLineStrip(const Vector2<float>* points, int count, std::uint32_t argb) = 0;
    virtual int DrawPoints(const Vector2<float>* points, int count, std::uint32_t argb) = 0;
    // The whole texture at its own size with its top-left at (x, y), replacing
    // what is there (no blending).
    virtual int CopyTexture(IRenderTexture* texture, int x, int y) = 0;
    // Shows the back buffer; its contents are undefined afterwards.
    virtual int Present() = 0;

    // True once after the device lost its textures (a device reset): they must
    // all be made again.
    virtual bool TakeDeviceLost() = 0;
    // The back buffer as width x height ARGB pixels (alpha 0xFF); false when it
    // cannot be read.
    virtual bool ReadPixels(std::uint32_t* out) = 0;
};
} // namespace Brantle::Platform
