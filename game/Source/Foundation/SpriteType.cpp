/*
 * Keeps a sprite type's animations in a name-keyed map, checks each against the image list's count
 * as it is added, and resolves the links between them afterwards. LinkAnimations must follow the
 * last AddAnimation, because links are raw pointers into the map and a name added later is not
 * found earlier. The constructors register the type with a screen's registry through the
 * HeldObject base. CreateSharedAnimationControllers gives each type a shared AnimationController
 * owned by the current database; the type keeps a raw pointer plus a weak lifetime handle that
 * tells when it is deleted.
 */
#include "Foundation/SpriteType.h"

#include "Foundation/AnimationController.h"
#include "Base/EngineError.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Foundation/SpriteTypeRegistrationScope.h"

#include <utility>

namespace Quillbeck
{
SpriteType::SpriteType(std::string name, Brantle::Graphics::ImageList* images)
    : HeldObject<SpriteType>(false), m_name(std::move(name)), m_images(images)
{
    // The optional tests for an open scope, not for a non-zero id, so a scope naming "no database"
    // still goes through RegisterIn(0).
    if (const std::optional<std::uint64_t> target = SpriteTypeRegistrationScope::GetTarget())
        RegisterIn(*target);
    else
        Register();
}

SpriteType::SpriteType(std::string name, Brantle::Graphics::ImageList* images, std::uint64_t ownerDatabaseId)
    : HeldObject<SpriteType>(false), m_name(std::move(name)), m_images(images)
{
    RegisterIn(ownerDatabaseId);
}

SpriteType::~SpriteType() = default;

void SpriteType::AddAnimation(const SpriteAnimation& animation)
{
    const std::string& name = animation.GetName();
    if (m_animations.count(name))
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    "SpriteType \"" + m_name + "\" has more than one animation named \"" +
                                        name + "\"");
    // With 4 images, frames 0 to 3 pass and frame 4 throws.
    const int count = m_images ? m_images->GetCount() : 0;
    for (const int frame : animation.GetFrames())
        if (frame < 0 || frame >= count)
            throw Brantle::engine_error(__FILE__, __LINE__,
                                        "Animation \"" + m_name + ":" + name + "\" has a frame out of range");
    m_animations.emplace(name, animation);
}

void SpriteType::LinkAnimations()
{
    for (auto& [name, animation] : m_animations)
        animation.SetLinkedAnimation(FindAnimation(animation.GetLinkedAnimationName()));
}

const SpriteAnimation* SpriteType::FindAnimation(const std::string& name) const
{
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

AnimationController* SpriteType::CreateSharedController()
{
    m_sharedController = new AnimationController();
    m_sharedControllerLifetime = m_sharedController->GetLifetime();
    return m_sharedController;
}

AnimationController* SpriteType::GetSharedController() const
{
    // The raw pointer alone could dangle once its database deletes the controller; only the
    // expired handle tells.
    return m_sharedControllerLifetime.expired() ? nullptr : m_sharedController;
}

bool SpriteType::FirstMissingSharedControllerNotice() const
{
    const bool first = !m_missingSharedControllerNoted;
    // The flag is mutable so this const query can record that it was asked.
    m_missingSharedControllerNoted = true;
    return first;
}

void CreateSharedAnimationControllers()
{
    Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
    if (!current)
        return;
    for (SpriteType* type : SpriteType::CurrentRegistry())
        current->AddObject(type->CreateSharedController());
}
} // namespace Quillbeck
