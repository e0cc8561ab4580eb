// Floor objects make their parts (tags, bubbles, sparkles) on the screen that
// is up; tests build them without one.
#pragma once

#include "Framework/ObjectDatabase.h"

namespace Quillbeck
{
// Adds object to the current screen when one is up, and hands it back.
template <class T> T* AddToCurrentScreen(T* object)
{
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(object);
    return object;
}
} // namespace Quillbeck
