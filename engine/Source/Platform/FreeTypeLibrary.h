// FreeType's library object and the registered faces, shared by FontFaces and
// GlyphRasterizer (platform layer only). FreeType lets several threads use one
// library when face creation and destruction are serialised; we go further and
// hold the one lock around every FreeType call, which costs nothing noticeable
// since glyphs are rendered once each.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Brantle::Platform
{
struct RegisteredFace
{
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    long index = 0;     // face index inside the file
    std::string family; // as the face names it
    bool bold = false;
    bool italic = false;
};

class FreeTypeLibrary
{
public:
    // The lock every caller holds while using anything below.
    static std::mutex& GetLock();
    // The library, made on first use; each Acquire is matched by a Release and
    // the library is freed when the last user releases it. Null when FreeType
    // cannot start.
    static FT_Library Acquire();
    static void Release();
    // Registration name -> its faces.
    static std::map<std::wstring, std::vector<RegisteredFace>>& GetFaces();
};
} // namespace Brantle::Platform
