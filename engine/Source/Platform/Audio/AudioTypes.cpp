/*
 * Maps each AudioError to a short English text for log lines, and keeps the last error in a
 * thread-local variable, so each thread reads back only the outcome of its own latest call.
 */
#include "Platform/Audio/AudioTypes.h"

namespace Brantle::Platform
{
namespace
{
// Each thread gets its own copy, starting at None before that thread's first call sets it.
thread_local AudioError t_lastError = AudioError::None;
}

const char* DescribeAudioError(AudioError error)
{
    switch (error)
    {
    case AudioError::None:
        return "no error";
    case AudioError::NotInitialised:
        return "audio output not started";
    case AudioError::AlreadyInitialised:
        return "audio output already started";
    case AudioError::DriverUnavailable:
        return "audio driver unavailable";
    case AudioError::DeviceUnavailable:
        return "audio device unavailable";
    case AudioError::InvalidHandle:
        return "invalid handle";
    case AudioError::InvalidArgument:
        return "invalid argument";
    case AudioError::UnsupportedFormat:
        return "unsupported or damaged sound data";
    case AudioError::DataTooLarge:
        return "sound data too large";
    case AudioError::NoFreeChannel:
        return "no free channel";
    case AudioError::WrongHandleKind:
        return "handle of another kind";
    case AudioError::OutOfMemory:
        return "out of memory";
    case AudioError::NotPlaying:
        return "channel not playing";
    }
    // Reached only for a value outside the named enumerators, such as a number cast to AudioError.
    return "unknown audio error";
}

AudioError GetLastAudioError()
{
    return t_lastError;
}

void SetLastAudioError(AudioError error)
{
    t_lastError = error;
}
} // namespace Brantle::Platform
