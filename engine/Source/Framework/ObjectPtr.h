// The typed look-up of an object of the current screen: by name (the object
// last added under it) or by handle, cast to T. Holds null when nothing is
// found, the object is of another class, or no screen is current; callers
// test it. It owns nothing and does not follow the object's life, so make it
// fresh where it is needed.
#pragma once

#include "Framework/ObjectDatabase.h"

namespace Brantle
{
class Object;

template <typename T> class ObjectPtr
{
public:
    explicit ObjectPtr(InternedName name)
    {
        if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
            m_object = dynamic_cast<T*>(database->FindObject(name));
    }
    explicit ObjectPtr(ObjectHandle handle)
    {
        if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
            m_object = dynamic_cast<T*>(database->GetObject(handle));
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool IsNull() const { return m_object == nullptr; }

private:
    T* m_object = nullptr;
};
} // namespace Brantle
