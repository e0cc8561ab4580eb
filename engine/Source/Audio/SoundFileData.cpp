/*
 * Builds the load-failure exception shared by the sample, stream and music wrappers. It reads the
 * audio engine's last error first, then logs the file and the error text, then throws with the
 * error code and a message naming the refusing call, the file and the error.
 */
#include "Audio/SoundFileData.h"

#include "Audio/BASSSoundManagerException.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"

namespace Brantle
{
void SoundFileData::ThrowRefused(const char* file, int line, const char* message, const std::wstring& source)
{
    const Platform::AudioError error = Platform::GetLastAudioError();
    const std::string name = ToUtf8(source);
    BRANTLE_LOG("Sound: \"%s\" refused: %s\n", name.c_str(), Platform::DescribeAudioError(error));
    throw BASSSoundManagerException(file, line, static_cast<int>(error),
                                    std::string(message) + ": \"" + name + "\" (" +
                                        Platform::DescribeAudioError(error) + ")");
}
} // namespace Brantle
