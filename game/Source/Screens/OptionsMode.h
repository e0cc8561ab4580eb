// The settings dialog: effects and music volume with their mute boxes and the
// custom cursor take effect at once (and are saved by their owners); full
// screen and the in-game help are applied by "OK". "Cancel" puts back the
// volumes, mutes and cursor of the moment the dialog opened.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class OptionsMode : public SlidingWindowMode
{
public:
    OptionsMode();

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    void SetEffectsMute(bool muted);
    void SetMusicMute(bool muted);
    void SetCustomCursor(bool use);

    float m_entryEffectsVolume = 1.0f;
    float m_entryMusicVolume = 1.0f;
    bool m_entryEffectsMuted = false;
    bool m_entryMusicMuted = false;
    bool m_entryCustomCursor = false;
    bool m_leaving = false;
};
} // namespace Quillbeck
