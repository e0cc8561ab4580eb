// SpriteType: a named set of frame animations over one image list, the
// resource of the "spritetype" element (SpriteTypeResourceFactory). Animated
// sprites look their type up by resource name and play its animations.
//
// - Animations are kept by name (byte-wise, case-sensitive order). A type
//   does not change after loading except for its shared controller.
// - Every sprite type is in the sprite-type registry of one screen (its
//   HeldObject base): the screen named by the open SpriteTypeRegistrationScope
//   when it was built, else the current screen. CreateSharedAnimationControllers
//   visits the current screen's registry.
// - The shared controller belongs to the database of the screen that created
//   it; the type only points to it and forgets it when it is deleted.
//
// Built on the thread that loads resources; the shared controller and
// everything about sprites is user-interface thread only.
#pragma once

#include "Foundation/HeldObject.h"
#include "Foundation/SpriteAnimation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class AnimationController;

class SpriteType : public HeldObject<SpriteType>
{
public:
    // No animations, no shared controller. Registers with the open
    // SpriteTypeRegistrationScope's screen, else (user-interface thread
    // only) with the current screen. images is not owned and may be null.
    SpriteType(std::string name, Brantle::Graphics::ImageList* images);
    // Registers with the database of that id (0: "no database"), any thread.
    SpriteType(std::string name, Brantle::Graphics::ImageList* images, std::uint64_t ownerDatabaseId);
    virtual ~SpriteType();

    const std::string& GetName() const { return m_name; }
    Brantle::Graphics::ImageList* GetImageList() const { return m_images; }
    const std::map<std::string, SpriteAnimation>& GetAnimations() const { return m_animations; }

    // Stores a copy. Throws engine_error
    //   SpriteType "T" has more than one animation named "A"
    // when the name is taken (tested first), and
    //   Animation "T:A" has a frame out of range
    // when a frame is negative or not below the image list's count (every
    // frame, without an image list).
    void AddAnimation(const SpriteAnimation& animation);
    // Resolves every animation's link by name; an unknown name leaves it null.
    void LinkAnimations();
    // The animation of that name (case-sensitive), or null.
    const SpriteAnimation* FindAnimation(const std::string& name) const;

    // A new controller that becomes the shared one (an earlier one is not
    // deleted: its database owns it). The caller hands it to a database.
    AnimationController* CreateSharedController();
    // The shared controller, or null when none was created or its database
    // has deleted it.
    AnimationController* GetSharedController() const;
    // True the first time it is asked: sprites log a missing shared
    // controller once per type.
    bool FirstMissingSharedControllerNotice() const;

private:
    std::string m_name;
    Brantle::Graphics::ImageList* m_images;
    std::map<std::string, SpriteAnimation> m_animations;
    AnimationController* m_sharedController = nullptr;
    std::weak_ptr<const void> m_sharedControllerLifetime;
    mutable bool m_missingSharedControllerNoted = false;
};

// For every sprite type of the current screen's registry: a new shared
// controller, added to the current screen's database. Screens call it from
// their Enter after loading their groups. Does nothing without a current screen.
void CreateSharedAnimationControllers();
} // namespace Quillbeck
