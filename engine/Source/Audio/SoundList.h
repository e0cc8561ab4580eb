// The controls' sound events: event name to engine Sound (not owned; null
// allowed). The engine has no player for engine Sounds, so Play plays
// nothing; the controls rely on no result.
#pragma once

#include "Base/InternedName.h"
#include "Resources/ResourceDescriptor.h"

#include <map>

namespace Brantle
{
class Sound;

class SoundList
{
public:
    SoundList() = default;
    virtual ~SoundList() = default;
    SoundList(const SoundList&) = delete;
    SoundList& operator=(const SoundList&) = delete;

    // Sets the event's sound, replacing an earlier entry of that event.
    void Add(const InternedName& event, Sound* sound) { m_sounds[event] = sound; }
    // The event's sound, or null.
    Sound* Find(const InternedName& event) const;
    // Hands the event's sound to the engine's generic player, which has no
    // output in this system: nothing is heard.
    void Play(const InternedName& event) const;

    std::size_t GetCount() const { return m_sounds.size(); }

private:
    std::map<InternedName, Sound*> m_sounds;
};

// The sound list of that name, else one shared empty descriptor (null value).
ResourceDescriptor<SoundList>* FindSoundListDescriptor(const InternedName& name);
} // namespace Brantle
