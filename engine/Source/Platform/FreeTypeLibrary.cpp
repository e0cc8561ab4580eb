/*
 * Keeps one process-wide FreeType library, its user count and the registered-face table in a
 * single static state beside one mutex. Acquire, Release and GetFaces do not lock, so callers take
 * GetLock first.
 */
#include "Platform/FreeTypeLibrary.h"

namespace Brantle::Platform
{
namespace
{
struct LibraryState
{
    std::mutex lock;
    FT_Library library = nullptr;
    int users = 0;
    std::map<std::wstring, std::vector<RegisteredFace>> faces;
};

LibraryState& GetState()
{
    static LibraryState state;
    return state;
}
} // namespace

std::mutex& FreeTypeLibrary::GetLock()
{
    return GetState().lock;
}

FT_Library FreeTypeLibrary::Acquire()
{
    LibraryState& state = GetState();
    // A failed start leaves users unchanged, so no Release must follow it.
    if (!state.library && FT_Init_FreeType(&state.library) != 0)
    {
        state.library = nullptr;
        return nullptr;
    }
    ++state.users;
    return state.library;
}

void FreeTypeLibrary::Release()
{
    LibraryState& state = GetState();
    if (state.users > 0 && --state.users == 0)
    {
        FT_Done_FreeType(state.library);
        state.library = nullptr;
    }
}

std::map<std::wstring, std::vector<RegisteredFace>>& FreeTypeLibrary::GetFaces()
{
    return GetState().faces;
}
} // namespace Brantle::Platform
