// A screen: an object database with a draw kind and the lifecycle hooks the
// window drives (Enter when pushed, Activate when it becomes the top,
// Deactivate when covered or popped while on top, Exit before deletion).
// Only the top screen is updated and gets input; game screens override the
// hooks and the input operations (calling these versions to reach their objects).
#pragma once

#include "Framework/ObjectDatabase.h"

namespace Brantle
{
enum class ModeDrawKind : int
{
    Modal = 0,   // the window dims what lies beneath it
    Overlay = 1, // drawn over what lies beneath without dimming
    Opaque = 2,  // nothing beneath it is drawn
};

class ApplicationMode : public ObjectDatabase
{
public:
    explicit ApplicationMode(ModeDrawKind drawKind) : m_drawKind(drawKind) {}

    virtual void Update(float dt) { ObjectDatabase::Update(dt); }
    virtual void Draw() { ObjectDatabase::Draw(); }
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Activate() {}
    virtual void Deactivate() {}

    ObjectDatabase* GetObjectDatabase() { return this; }
    ModeDrawKind GetDrawKind() const { return m_drawKind; }

private:
    ModeDrawKind m_drawKind;
};
} // namespace Brantle
