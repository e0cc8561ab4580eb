// The pause menu over play: resume, options, help, back to the main menu and
// quit (the last two ask first). endless: an endless run is being played, so
// leaving saves it.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class InGameMenuMode : public SlidingWindowMode
{
public:
    explicit InGameMenuMode(bool endless);

    bool IsEndless() const { return m_endless; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    bool m_endless;
};
} // namespace Quillbeck
