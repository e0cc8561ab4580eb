#include "Foundation/MenuMusic.h"

#include "Audio/BASSSoundManager.h"

namespace Quillbeck
{
MenuMusic* MenuMusic::Instance()
{
    static MenuMusic instance;
    return &instance;
}

void MenuMusic::Play()
{
    // A slot the sound manager emptied behind our back (it was shut down and
    // started again) no longer holds the tune.
    if (m_channel != Brantle::BASSSoundManager::NoChannel &&
        Brantle::BASSSoundManager::IsChannelFree(m_channel))
        m_channel = Brantle::BASSSoundManager::NoChannel;
    if (m_channel == Brantle::BASSSoundManager::NoChannel)
        m_channel = Brantle::BASSSoundManager::PlaySound(SoundName, 0, 1.0f);
}

void MenuMusic::Stop()
{
    if (m_channel == Brantle::BASSSoundManager::NoChannel)
        return;
    Brantle::BASSSoundManager::StopChannel(m_channel);
    m_channel = Brantle::BASSSoundManager::NoChannel;
}
} // namespace Quillbeck
