/*
 * Reads type and volume before searching, so every outcome, including no file found, carries them.
 * The format records which candidate extension matched, and the bytes are read with the same
 * LoadFileToMemory the game's loader uses.
 */
#include "Audio/SoundResourceFactory.h"

#include "Audio/SoundDataLoader.h"
#include "Audio/SoundType.h"
#include "Base/IAttributeContainer.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

#include <memory>

namespace Brantle
{
Sound* SoundResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    struct Candidate
    {
        const wchar_t* extension;
        int format;
    };
    static constexpr Candidate Candidates[] = {
        {L".ogg", Sound::FormatOgg}, {L".mp3", Sound::FormatMp3}, {L".wav", Sound::FormatWav}};

    const int type = ParseSoundType(attributes.GetStringOr(L"type", L"effect"));
    const float volume = attributes.GetFloat(L"volume", 100.0f);
    const std::wstring source = attributes.GetString(L"src");
    IFileSystem* fileSystem = ResourceManager::Instance()->GetFileSystem();
    for (const Candidate& candidate : Candidates)
    {
        FileSpec spec(1, source, candidate.extension);
        // Without a file system every candidate is skipped, and the result is a FormatNone Sound.
        if (!fileSystem || !fileSystem->Find(spec))
            continue;
        auto sound = std::make_unique<Sound>(candidate.format, type, volume);
        std::vector<std::uint8_t> data;
        // A read failure still returns the Sound with the matched format but no data, whereas
        // CreateSoundFileData returns null in that case.
        if (LoadFileToMemory(spec, data))
            sound->SetData(std::move(data));
        return sound.release();
    }
    return new Sound(Sound::FormatNone, type, volume);
}
} // namespace Brantle
