#include "Audio/SoundList.h"

#include "Resources/ResourceManager.h"

namespace Brantle
{
Sound* SoundList::Find(const InternedName& event) const
{
    auto found = m_sounds.find(event);
    return found == m_sounds.end() ? nullptr : found->second;
}

void SoundList::Play(const InternedName& event) const
{
    // The generic player plays nothing and reports no channel.
    (void)Find(event);
}

ResourceDescriptor<SoundList>* FindSoundListDescriptor(const InternedName& name)
{
    return FindDescriptorOrEmpty<SoundList>(name);
}
} // namespace Brantle
