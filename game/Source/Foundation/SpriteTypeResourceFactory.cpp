/*
 * Turns a "spritetype" element into a SpriteType. Load resolves the image list by resource name,
 * picks the owning database, builds the type, adds each nested animation element, then links them.
 * Create wraps the base factory's creation so that any failure is logged with the group file and
 * resource name before it goes on. ChooseOwner prefers an open registration scope, then the
 * current screen when running on the thread that built the factory, else 0.
 */
#include "Foundation/SpriteTypeResourceFactory.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Base/XMLParser.h"
#include "Foundation/SpriteTypeRegistrationScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/ImageList.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <exception>
#include <memory>

namespace Quillbeck
{
namespace
{
std::string Text(const Brantle::IAttributeContainer& attributes, const wchar_t* name)
{
    return Brantle::ToUtf8(attributes.GetString(name));
}

SpriteAnimation ReadAnimation(const Brantle::IAttributeContainer& attributes)
{
    // The presence of "duration" alone picks the mode, so an element with both attributes keeps
    // the duration and drops fps.
    const bool isDuration = attributes.HasAttribute(L"duration");
    const float value =
        isDuration ? attributes.GetFloat(L"duration", 0.0f) : attributes.GetFloat(L"fps", 0.0f);
    return SpriteAnimation(Text(attributes, L"name"), Text(attributes, L"frameList"), value,
                           attributes.GetInt(L"numLoops", 0), Text(attributes, L"linkedAnimation"),
                           isDuration);
}
} // namespace

SpriteTypeResourceFactory::SpriteTypeResourceFactory() : m_userInterfaceThread(std::this_thread::get_id()) {}

Brantle::IResourceDescriptor*
SpriteTypeResourceFactory::Create(const std::wstring& file, const Brantle::InternedName& name,
                                  const Brantle::IAttributeContainer& attributes, Brantle::XMLParser& parser)
{
    try
    {
        return ResourceFactory<SpriteType>::Create(file, name, attributes, parser);
    }
    catch (const std::exception& error)
    {
        // The messages name the type and the animation; the log adds where they came from.
        BRANTLE_LOG("SpriteTypeResourceFactory: spritetype \"%s\" in group \"%s\" failed: %s\n", name.c_str(),
                    Brantle::ToUtf8(file).c_str(), error.what());
        // The bare throw rethrows the original exception object, keeping its type for callers
        // further up.
        throw;
    }
}

SpriteType* SpriteTypeResourceFactory::Load(const Brantle::IAttributeContainer& attributes,
                                            Brantle::XMLParser& parser)
{
    const std::string typeName = Text(attributes, L"name");
    const std::wstring imagesName = attributes.GetString(L"images");
    Brantle::ResourcePtr<Brantle::Graphics::ImageList> images(Brantle::InternedNameFromWide(imagesName));
    if (!images)
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    "SpriteType \"" + typeName + "\": no image list named \"" +
                                        Brantle::ToUtf8(imagesName) + "\"");

    // The unique_ptr deletes the half-built type if an animation throws; it is released only after
    // every animation has been added and linked.
    auto type = std::make_unique<SpriteType>(typeName, images.Get(), ChooseOwner());

    parser.ForEachNestedStartTag(
        [&](Brantle::XMLParser::Element& element)
        {
            if (element.name == L"animation")
                type->AddAnimation(ReadAnimation(element));
        });
    type->LinkAnimations();
    return type.release();
}

std::uint64_t SpriteTypeResourceFactory::ChooseOwner()
{
    // A scope naming "no database" returns 0 here too, and the scope wins even on the
    // user-interface thread.
    if (const std::optional<std::uint64_t> target = SpriteTypeRegistrationScope::GetTarget())
        return *target;
    // Only the thread that built the factory may read the current screen.
    if (std::this_thread::get_id() == m_userInterfaceThread)
    {
        const Brantle::ObjectDatabase* current = Brantle::ObjectDatabase::GetCurrent();
        return current ? current->GetId() : 0;
    }
    // exchange returns the earlier value, so only the first unscoped load logs, even when two
    // threads race.
    if (!m_loggedUnscopedLoad.exchange(true))
        BRANTLE_LOG("SpriteTypeResourceFactory: sprite types loaded on another thread without a "
                    "SpriteTypeRegistrationScope are registered under no screen\n");
    return 0;
}

void RegisterSpriteTypeResourceFactory(Brantle::ResourceManager& manager)
{
    manager.RegisterFactory(L"spritetype", new SpriteTypeResourceFactory);
}
} // namespace Quillbeck
