/*
 * Looks up engine Sound descriptors by name through the resource manager's find-or-empty helper.
 */
#include "Audio/Sound.h"

#include "Resources/ResourceManager.h"

namespace Brantle
{
ResourceDescriptor<Sound>* FindSoundDescriptor(const InternedName& name)
{
    return FindDescriptorOrEmpty<Sound>(name);
}
} // namespace Brantle
