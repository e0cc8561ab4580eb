// AnimatedSpriteObject: a moving object that shows the current frame of its
// sprite type's image list and sizes its bounds to that frame. The frame comes
// from its own AnimationController or, when asked, from the sprite type's
// shared controller, so that every sprite of the type animates in step.
//
// - Construction creates the own controller and adds it to the current
//   database (normally the one the sprite is then added to, so the controller
//   holds the lower slot and is stepped first). Without a current database
//   the sprite keeps the controller itself, and nothing steps it.
// - On removal ("Remove") the sprite removes its own controller from the
//   current database when that is the one holding it.
// - Asking for an animation the sprite type lacks, or any animation without a
//   sprite type, throws engine_error; nothing changes before the throw.
// - A missing shared controller (none created, or deleted with its screen)
//   falls back to the own controller; logged once per sprite type.
// - Without a sprite type the sprite draws nothing and measures 0 x 0; a frame
//   index without an image draws nothing and measures 0 x 0.
//
// User-interface thread only.
#pragma once

#include "Framework/ObjectHandle.h"
#include "Foundation/MyMovingObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillbeck
{
class AnimationController;
class SpriteAnimation;
class SpriteType;

class AnimatedSpriteObject : public MyMovingObject
{
public:
    AnimatedSpriteObject();
    AnimatedSpriteObject(Brantle::InternedName name, float depth, SpriteType* spriteType);
    AnimatedSpriteObject(float depth, SpriteType* spriteType);
    // By resource name; the sprite type stays null when no such resource is loaded.
    AnimatedSpriteObject(Brantle::InternedName name, float depth, const std::string& spriteTypeName);
    AnimatedSpriteObject(float depth, const std::string& spriteTypeName);
    ~AnimatedSpriteObject() override;

    // The controller's SetAnimation / InterruptAnimation / QueueAnimation with
    // the named animation, then UpdateSize. Throw engine_error
    //   error in setAnimation("N"): m_spriteType == NULL
    // (likewise interruptAnimation, queueAnimation) without a sprite type,
    // followed by " (sprite type "X" not found)" when it was asked for by a
    // name that found none; and
    //   SpriteType "T" has no animation named "N"
    // for a name the sprite type lacks.
    void setAnimation(const std::string& name, bool restart = false);
    void interruptAnimation(const std::string& name);
    void queueAnimation(const std::string& name);
    // False without a sprite type or such an animation, else whether it is at
    // the front of the controller's queue.
    bool IsAnimationPlaying(const std::string& name) const;

    // The controller's, then UpdateSize.
    void SetFrame(int frame);
    void SetFps(float fps);
    float GetFps() const;
    int GetCurrentFrame() const;

    // Looks the sprite type up by resource name (null when missing) and
    // resizes; the controller's queue stays as it is.
    void SetSpriteType(const std::string& spriteTypeName);
    void SetSpriteType(SpriteType* spriteType);
    SpriteType* GetSpriteType() const { return m_spriteType; }

    void SetUseSharedController(bool useShared) { m_useSharedController = useShared; }
    bool GetUseSharedController() const { return m_useSharedController; }
    // The sprite type's shared controller when asked for and alive, else the
    // own one; never null.
    AnimationController* GetController() const;
    AnimationController* GetOwnController() const { return m_ownController; }

    // Bounds size = the size of the image at the current frame index (0 x 0
    // without a sprite type or an image there).
    void UpdateSize();

    void Update(float dt) override;
    void Draw() override;
    void DetachAll() override;

protected:
    SpriteType* m_spriteType = nullptr;

private:
    void Init();
    SpriteType* FindSpriteType(const std::string& spriteTypeName);
    // The animation to play; throws the errors above for the operation.
    const SpriteAnimation* RequireAnimation(const char* operation, const std::string& name) const;

    AnimationController* m_ownController = nullptr;
    // Set only when no database took the controller.
    std::unique_ptr<AnimationController> m_keptController;
    Brantle::ObjectHandle m_ownControllerHandle;
    std::uint64_t m_ownControllerDatabaseId = 0;
    bool m_useSharedController = false;
    // The name last asked for that found no sprite type, for the error texts.
    std::string m_missingSpriteTypeName;
};
} // namespace Quillbeck
