/*
 * Decodes the shared records from a SwfReader. Each bit-packed record aligns to a byte before and
 * after, so its leftover bits never bleed into the next field. Colours come back packed as
 * 0xAARRGGBB.
 */
#include "Foundation/SwfRecords.h"

#include "Foundation/SwfReader.h"

namespace Quillbeck
{
SwfRecords::Rect SwfRecords::ReadRect(SwfReader& reader)
{
    reader.AlignToByte();
    // A 5-bit width shared by all four signed coordinates that follow.
    const int bits = static_cast<int>(reader.ReadUBits(5));
    Rect rect;
    rect.xMin = reader.ReadSBits(bits);
    rect.xMax = reader.ReadSBits(bits);
    rect.yMin = reader.ReadSBits(bits);
    rect.yMax = reader.ReadSBits(bits);
    reader.AlignToByte();
    return rect;
}

SwfMatrix SwfRecords::ReadMatrix(SwfReader& reader)
{
    reader.AlignToByte();
    SwfMatrix m;
    // The scale and rotate pairs are each optional behind a one-bit flag and each has its own
    // 5-bit width; when the flag is unset they keep their default-constructed values, while
    // translation is always present.
    if (reader.ReadUBits(1))
    {
        const int bits = static_cast<int>(reader.ReadUBits(5));
        m.a = reader.ReadFBits(bits);
        m.d = reader.ReadFBits(bits);
    }
    if (reader.ReadUBits(1))
    {
        const int bits = static_cast<int>(reader.ReadUBits(5));
        m.b = reader.ReadFBits(bits);
        m.c = reader.ReadFBits(bits);
    }
    const int bits = static_cast<int>(reader.ReadUBits(5));
    m.tx = reader.ReadSBits(bits);
    m.ty = reader.ReadSBits(bits);
    reader.AlignToByte();
    return m;
}

SwfColorTransform SwfRecords::ReadColorTransform(SwfReader& reader, bool withAlpha)
{
    reader.AlignToByte();
    SwfColorTransform t;
    const bool hasAdd = reader.ReadUBits(1) != 0;
    const bool hasMult = reader.ReadUBits(1) != 0;
    const int bits = static_cast<int>(reader.ReadUBits(4));
    const int channels = withAlpha ? 4 : 3;
    if (hasMult)
        for (int i = 0; i < channels; ++i)
            t.mult[i] = reader.ReadSBits(bits) / 256.0;
    if (hasAdd)
        for (int i = 0; i < channels; ++i)
            t.add[i] = reader.ReadSBits(bits);
    reader.AlignToByte();
    return t;
}

std::uint32_t SwfRecords::ReadRgb(SwfReader& reader)
{
    const std::uint32_t r = reader.ReadU8();
    const std::uint32_t g = reader.ReadU8();
    const std::uint32_t b = reader.ReadU8();
    return 0xFF000000u | r << 16 | g << 8 | b;
}

std::uint32_t SwfRecords::ReadRgba(SwfReader& reader)
{
    const std::uint32_t rgb = ReadRgb(reader) & 0xFFFFFFu;
    // The bytes are stored R, G, B, A and the alpha byte moves to the top, so 10 20 30 80 gives
    // 0x80102030.
    return static_cast<std::uint32_t>(reader.ReadU8()) << 24 | rgb;
}
} // namespace Quillbeck
