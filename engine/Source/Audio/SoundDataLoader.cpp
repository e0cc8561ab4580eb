/*
 * Locates a sound element's file by trying each known extension in turn and reads it whole into
 * memory through the resource manager's file system. It then wraps the bytes in the SoundFileData
 * subclass that the extension and the streaming flag select. CreateSoundFileData drives the search
 * and calls LoadFileToMemory, which names the file in its log lines through DescribeSoundFile. The
 * wrappers' constructors can throw when the audio engine refuses the bytes, and that exception
 * passes straight out of CreateSoundFileData.
 */
#include "Audio/SoundDataLoader.h"

#include "Audio/BASSSoundManager.h"
#include "Audio/MusicSoundFileData.h"
#include "Audio/SampleSoundFileData.h"
#include "Audio/StreamSoundFileData.h"
#include "Base/IAttributeContainer.h"
#include "Base/IStream.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

#include <algorithm>
#include <utility>

namespace Brantle
{
namespace
{
struct SoundExtension
{
    const wchar_t* extension;
    bool music;
};

// Order matters: the first entry found wins, so Click.ogg shadows Click.wav, and the music flag
// picks the tracker wrapper whatever "streaming" says.
constexpr SoundExtension SoundExtensions[] = {
    {L".ogg", false}, {L".mp3", false}, {L".wav", false}, {L".aif", false}, {L".mod", true}, {L".s3m", true},
    {L".xm", true},   {L".it", true},   {L".mo3", true},  {L".mtm", true},  {L".umx", true},
};
} // namespace

std::wstring DescribeSoundFile(const FileSpec& spec)
{
    // A folder of "." is dropped, so messages read "Click.ogg" rather than "./Click.ogg".
    if (spec.HasFolder() && spec.GetFolder() != L".")
        return spec.GetFolder() + L"/" + spec.GetFileName();
    return spec.GetFileName();
}

bool LoadFileToMemory(FileSpec& spec, std::vector<std::uint8_t>& data)
{
    data.clear();
    IFileSystem* fileSystem = ResourceManager::Instance()->GetFileSystem();
    if (!fileSystem)
        return false;
    const std::string name = ToUtf8(DescribeSoundFile(spec));
    IFileSystem::ScopedStream stream = fileSystem->OpenScoped(spec, FileAccessRead, FileOpenExisting);
    if (!stream)
    {
        BRANTLE_LOG("Sound: cannot open \"%s\"\n", name.c_str());
        return false;
    }
    const std::uint32_t size = stream->GetSize();
    // Checked before resizing, so an oversized file never allocates; the limit is 64 << 20 =
    // 67108864 bytes.
    if (size > MaxSoundFileBytes)
    {
        BRANTLE_LOG("Sound: \"%s\" is larger than %zu bytes; not loaded\n", name.c_str(), MaxSoundFileBytes);
        return false;
    }
    // An empty file counts as loaded, with empty data.
    if (size == 0)
        return true;
    data.resize(size);
    int read = 0;
    if (!stream->Read(data.data(), static_cast<int>(size), &read))
    {
        BRANTLE_LOG("Sound: cannot read \"%s\"\n", name.c_str());
        data.clear();
        return false;
    }
    // Shrinks the buffer to the count actually read, clamped to [0, size], so a short read leaves
    // no trailing zero bytes.
    data.resize(static_cast<std::size_t>(std::clamp(read, 0, static_cast<int>(size))));
    return true;
}

std::unique_ptr<SoundFileData> CreateSoundFileData(const IAttributeContainer& attributes)
{
    if (!BASSSoundManager::IsInitialised())
        return nullptr;
    const std::wstring source = attributes.GetString(L"src");
    const bool streaming = attributes.GetBool(L"streaming", false);
    IFileSystem* fileSystem = ResourceManager::Instance()->GetFileSystem();
    if (!fileSystem)
        return nullptr;
    for (const SoundExtension& candidate : SoundExtensions)
    {
        FileSpec spec(1, source, candidate.extension);
        if (!fileSystem->Find(spec))
            continue;
        std::vector<std::uint8_t> data;
        if (!LoadFileToMemory(spec, data))
            return nullptr;
        const std::wstring file = DescribeSoundFile(spec);
        if (candidate.music)
            return std::make_unique<MusicSoundFileData>(data, file);
        if (streaming)
            return std::make_unique<StreamSoundFileData>(std::move(data), file);
        return std::make_unique<SampleSoundFileData>(data, file);
    }
    return nullptr;
}
} // namespace Brantle
