// The one menu tune, kept playing from one menu screen to the next: every menu
// screen calls Play when it becomes active (only the first call starts it),
// and the screens that start play or a movie call Stop.
//
// UI thread; created on first use, lives until exit.
#pragma once

namespace Quillbeck
{
class MenuMusic
{
public:
    // The sound resource of the tune.
    static constexpr const char* SoundName = "MUS_MenuMusic";

    static MenuMusic* Instance();

    // Without a channel, plays the tune looping forever at volume 1 and keeps
    // its channel slot; -1 again when it could not start (logged by the sound
    // manager), so the next call tries again. With a channel still playing,
    // nothing.
    void Play();
    // Stops the held channel and forgets it; nothing without one.
    void Stop();
    // The tune's channel slot, or -1.
    int GetChannel() const { return m_channel; }

private:
    MenuMusic() = default;

    int m_channel = -1;
};
} // namespace Quillbeck
