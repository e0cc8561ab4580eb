/*
 * Implements the two non-template lookup helpers: one throws engine_error naming the layout and
 * the object, the other searches the current object database by interned name.
 */
#include "Screens/LayoutObjectLookup.h"

#include "Base/EngineError.h"
#include "Base/InternedName.h"
#include "Framework/ObjectDatabase.h"

#include <string>

namespace Quillbeck
{
void ThrowMissingLayoutObject(const char* layoutName, const char* objectName)
{
    throw Brantle::engine_error(__FILE__, __LINE__,
                                std::string("Layout \"") + layoutName + "\" has no object \"" + objectName +
                                    "\" of the kind the screen needs");
}

Brantle::Object* FindCurrentObject(const char* objectName)
{
    Brantle::ObjectDatabase* database = Brantle::ObjectDatabase::GetCurrent();
    // With no current database the lookup yields null, which callers treat as a missing object.
    return database ? database->FindObject(Brantle::InternedName(objectName)) : nullptr;
}
} // namespace Quillbeck
