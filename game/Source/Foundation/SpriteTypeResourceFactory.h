// The "spritetype" resource element: a SpriteType over an image list.
//
//   <spritetype name="CustomerSpriteType" images="CustomerImages">
//     <animation name="Walk" frameList="0-3, 5" fps="8" numLoops="-1"/>
//     <animation name="Wave" frameList="6-9" duration="0.5" linkedAnimation="Walk"/>
//   </spritetype>
//
//   spritetype  images           resource name of the ImageList the frames index (required)
//               name             the type's name, used in messages
//   animation   name             animation name ("")
//   (any depth) frameList        frame-list text, FrameList.h ("": the frame 0)
//               numLoops         restarts after the first run, negative forever (0)
//               linkedAnimation  the animation that follows ("": none)
//               duration         seconds for all frames; when present fps is ignored
//               fps              frames per second (0: never advances)
//
// Animations are added in document order and linked after the end tag; other
// children are skipped. Attribute texts are read whole (UTF-8), whatever their
// length. The parser is left one event past the element's end tag.
//
// Errors (engine_error, ending the group's load): an "images" name without a
// loaded image list ("SpriteType "T": no image list named "I""), and those of
// SpriteAnimation and SpriteType::AddAnimation. The group and resource are
// logged before the error goes on.
//
// Registration: a sprite type registers with the screen of the open
// SpriteTypeRegistrationScope; without one, a load on the thread that made the
// factory (the user-interface thread) uses the current screen, and a load on
// any other thread registers under "no database" (logged once) rather than
// read the current screen while the user-interface thread may change it.
#pragma once

#include "Foundation/SpriteType.h"
#include "Resources/ResourceFactory.h"

#include <atomic>
#include <thread>

namespace Brantle
{
class ResourceManager;
}

namespace Quillbeck
{
class SpriteTypeResourceFactory : public Brantle::ResourceFactory<SpriteType>
{
public:
    // The calling thread counts as the user-interface thread.
    SpriteTypeResourceFactory();

    Brantle::IResourceDescriptor* Create(const std::wstring& file, const Brantle::InternedName& name,
                                         const Brantle::IAttributeContainer& attributes,
                                         Brantle::XMLParser& parser) override;
    SpriteType* Load(const Brantle::IAttributeContainer& attributes, Brantle::XMLParser& parser) override;

private:
    std::uint64_t ChooseOwner();

    std::thread::id m_userInterfaceThread;
    std::atomic<bool> m_loggedUnscopedLoad{false};
};

// Registers the factory for "spritetype"; the game's start-up calls it on the
// user-interface thread.
void RegisterSpriteTypeResourceFactory(Brantle::ResourceManager& manager);
} // namespace Quillbeck
