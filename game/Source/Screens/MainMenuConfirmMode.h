// Asks before play is abandoned for the main menu; an endless run is saved
// first, so that it can be continued.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class MainMenuConfirmMode : public SlidingWindowMode
{
public:
    explicit MainMenuConfirmMode(bool endless);

    bool IsEndless() const { return m_endless; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

private:
    bool m_endless;
};
} // namespace Quillbeck
