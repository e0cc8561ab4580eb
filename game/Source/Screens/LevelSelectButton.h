// A level's spot on the career map: drawn as item `state` of the image list
// "LevelButton" (0 locked, 1 open, 2 scored, 3 expert), with a glowing
// overlay while the mouse is over it or it is the selection (never on a
// locked one). A press and release on an open button selects it; selecting
// one deselects the others of the same screen and tells the map.
#pragma once

#include "Foundation/HeldObject.h"
#include "Framework/ControlObject.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}
} // namespace Brantle

namespace Quillbeck
{
class AnimatedSpriteObject;
class LevelSelectMode;

class LevelSelectButton : public Brantle::ControlObject, public HeldObject<LevelSelectButton>
{
public:
    enum State
    {
        Locked = 0,
        Unlocked = 1,
        Scored = 2,
        Expert = 3,
    };

    // Named "LevelSelect <department> <level>"; adds its overlay to the current screen.
    LevelSelectButton(LevelSelectMode* owner, int state, int department, int level,
                      const Brantle::Vector2<float>& position);

    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    int GetState() const { return m_state; }
    int GetDepartment() const { return m_department; }
    int GetLevel() const { return m_level; }
    AnimatedSpriteObject* GetOverlay() const { return m_overlay; }

    void Draw() override;
    Brantle::MessageResult MouseMove(int x, int y) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    Brantle::MessageResult MouseUp(Brantle::MouseButton button, int x, int y) override;
    void HandleMessage(const Brantle::Message& message) override;

private:
    void UpdateOverlay();

    LevelSelectMode* m_owner;
    Brantle::Graphics::IImageList* m_images;
    AnimatedSpriteObject* m_overlay = nullptr;
    int m_state;
    int m_department;
    int m_level;
    bool m_hover = false;
    bool m_selected = false;
};
} // namespace Quillbeck
