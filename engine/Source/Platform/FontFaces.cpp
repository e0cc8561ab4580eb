/*
 * Registers font files with FreeType under a name, keeping one record per scalable face in
 * FreeTypeLibrary's shared table. Each call holds the library lock for its whole length. Each
 * registered name holds exactly one Acquire on the library, and Register and Unregister keep that
 * count balanced.
 */
#include "Platform/FontFaces.h"

#include "Platform/FreeTypeLibrary.h"

namespace Brantle::Platform
{
bool FontFaces::Register(const std::wstring& name, std::vector<unsigned char> bytes)
{
    // Shared bytes let every record, and every rasteriser made from one, keep the data alive after
    // the name is unregistered.
    auto shared = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    FT_Library library = FreeTypeLibrary::Acquire();
    if (!library)
        return false;

    std::vector<RegisteredFace> faces;
    // count starts at 1 so the first face opens, then takes num_faces from it; a collection of 3
    // faces runs indices 0, 1 and 2, and the first index that fails stops the loop.
    long count = 1;
    for (long index = 0; index < count; ++index)
    {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, shared->data(), static_cast<FT_Long>(shared->size()), index, &face) !=
            0)
            break;
        count = face->num_faces;
        if (FT_IS_SCALABLE(face))
        {
            RegisteredFace record;
            record.bytes = shared;
            record.index = index;
            record.family = face->family_name ? face->family_name : "";
            record.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
            record.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            faces.push_back(std::move(record));
        }
        FT_Done_Face(face);
    }

    auto& table = FreeTypeLibrary::GetFaces();
    const bool replacing = table.count(name) != 0;
    if (faces.empty())
    {
        // Gives back the reference taken above; an existing registration under name is left as it
        // was.
        FreeTypeLibrary::Release();
        return false;
    }
    // When replacing, the old entry already holds a reference: after the first Register users is
    // 1, a second raises it to 2 and the Release below brings it back to 1.
    table[name] = std::move(faces);
    // A registered name holds one reference on the library.
    if (replacing)
        FreeTypeLibrary::Release();
    return true;
}

void FontFaces::Unregister(const std::wstring& name)
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    if (FreeTypeLibrary::GetFaces().erase(name) != 0)
        FreeTypeLibrary::Release();
}

bool FontFaces::IsRegistered(const std::wstring& name)
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    return FreeTypeLibrary::GetFaces().count(name) != 0;
}

std::vector<std::string> FontFaces::GetFamilies(const std::wstring& name)
{
    std::lock_guard<std::mutex> guard(FreeTypeLibrary::GetLock());
    std::vector<std::string> families;
    auto found = FreeTypeLibrary::GetFaces().find(name);
    if (found != FreeTypeLibrary::GetFaces().end())
        for (const RegisteredFace& face : found->second)
            families.push_back(face.family);
    return families;
}
} // namespace Brantle::Platform
