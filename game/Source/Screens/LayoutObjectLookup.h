// Finding the objects a screen needs from its layout by name. A layout that
// lacks one is a data error: it raises the engine's error naming the layout
// and the object instead of leaving a null pointer behind.
#pragma once

#include "Framework/Object.h"

namespace Quillbeck
{
// Throws engine_error "Layout \"<layout>\" has no object \"<name>\" of the
// kind the screen needs".
[[noreturn]] void ThrowMissingLayoutObject(const char* layoutName, const char* objectName);

// The object of that name in the current screen, as T; throws (above) when
// there is none or it is of another kind.
template <typename T> T* RequireLayoutObject(const char* layoutName, const char* objectName);

// The object of that name in the current screen, or null.
Brantle::Object* FindCurrentObject(const char* objectName);

template <typename T> T* RequireLayoutObject(const char* layoutName, const char* objectName)
{
    T* object = dynamic_cast<T*>(FindCurrentObject(objectName));
    if (!object)
        ThrowMissingLayoutObject(layoutName, objectName);
    return object;
}
} // namespace Quillbeck
