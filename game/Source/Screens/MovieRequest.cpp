/*
 * Builds movie settings from the name and from the effects mute state and volume as they are at
 * the moment of the call.
 */
#include "Screens/MovieRequest.h"

#include "Audio/BASSSoundManager.h"

namespace Quillbeck
{
FlashMovieSettings MakeMovieRequest(const std::wstring& movieName)
{
    FlashMovieSettings settings;
    settings.SetName(movieName);
    settings.SetAudioEnabled(!Brantle::BASSSoundManager::IsEffectsMuted());
    settings.SetVolume(Brantle::BASSSoundManager::GetEffectsVolume());
    return settings;
}
} // namespace Quillbeck
