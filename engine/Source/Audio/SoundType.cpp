/*
 * Turns the type attribute's text into one of the three sound type constants.
 */
#include "Audio/SoundType.h"

namespace Brantle
{
int ParseSoundType(const std::wstring& text)
{
    if (text == L"ambient")
        return SoundTypeAmbient;
    if (text == L"music")
        return SoundTypeMusic;
    return SoundTypeEffect;
}
} // namespace Brantle
