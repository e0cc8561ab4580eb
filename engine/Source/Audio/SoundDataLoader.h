// Finds and loads the file of a sound element. "src" is the file's name
// without extension; the extensions are tried in this order and the first one
// found below the executable's folder is loaded:
//   .ogg .mp3 .wav .aif              sample data, or a stream when "streaming" is "true"
//   .mod .s3m .xm .it .mo3 .mtm .umx tracker music ("streaming" does not matter)
// Files are read whole, at most MaxSoundFileBytes.
//
// Runs on the thread that loads resource groups; takes no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brantle
{
class FileSpec;
class IAttributeContainer;
class SoundFileData;

constexpr std::size_t MaxSoundFileBytes = 64u << 20;

// The data of the element's "src" and "streaming" attributes. Null when the
// sound manager is not initialised (no audio device: nothing is loaded), when
// no file is found, or when the file found cannot be read (later extensions
// are then not tried). Throws BASSSoundManagerException when the audio engine
// refuses the file's data.
std::unique_ptr<SoundFileData> CreateSoundFileData(const IAttributeContainer& attributes);

// Reads the whole file through the resource manager's file system into data,
// keeping the count actually read. False (logged, data empty) when the file
// cannot be opened, is larger than MaxSoundFileBytes or fails to read.
bool LoadFileToMemory(FileSpec& spec, std::vector<std::uint8_t>& data);

// The file a resolved request names ("Sounds/Click.ogg"), for messages.
std::wstring DescribeSoundFile(const FileSpec& spec);
} // namespace Brantle
