// The cover at the start of a belt, where new goods slide out from under it.
// A belt with a belt stopper gets the longer cover that holds the stopper's
// box. Attached to its belt, so it moves and goes with it.
#pragma once

#include "Foundation/MyMovingObject.h"

namespace Quillbeck
{
class Conveyer;

class ConveyerStart : public MyMovingObject
{
public:
    static constexpr float Depth = 7.0f;

    // Image o (ConveyerImages::Orientation) of "ConveyerStartStopper" when
    // upgradable, else of "ConveyerStartNormal"; bounds are its size (0 x 0
    // without one).
    ConveyerStart(Conveyer* conveyer, bool vertical, bool reversed, bool upgradable);

    void Draw() override;
    Brantle::Graphics::Image* GetImage() const { return m_image; }

private:
    Brantle::Graphics::Image* m_image = nullptr;
};
} // namespace Quillbeck
