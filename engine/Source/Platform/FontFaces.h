// The process's own table of TrueType faces, standing in for fonts installed
// on the system: a face file's bytes are registered under a name and stay in
// memory while registered. Glyph rasterisers (GlyphRasterizer) choose their
// face among the registered ones by family name and style. Nothing is written
// to disk.
//
// Threads: every call takes the one lock that also guards FreeType's face
// creation and destruction, so fonts may be made on the loading thread while
// the UI thread draws.
#pragma once

#include <string>
#include <vector>

namespace Brantle::Platform
{
class FontFaces
{
public:
    // Registers every face that FreeType reads from bytes under name (a
    // collection file gives several). False, with nothing registered, when no
    // face could be read. Registering a name again replaces its faces.
    static bool Register(const std::wstring& name, std::vector<unsigned char> bytes);
    // Drops the faces of name; rasterisers made from them keep working (they
    // share the bytes). Unknown names are ignored.
    static void Unregister(const std::wstring& name);
    static bool IsRegistered(const std::wstring& name);
    // The family names (as the faces give them) of name's faces; empty when not registered.
    static std::vector<std::string> GetFamilies(const std::wstring& name);
};
} // namespace Brantle::Platform
