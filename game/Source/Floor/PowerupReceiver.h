// What a goodie upgrades: a customer station, a storage station, an ad bar,
// a belt's stopper box, or a box's own product. The box tells it when the
// bought upgrade starts and when its delay has run out.
#pragma once

#include "Foundation/GameDefinitions.h"

namespace Quillbeck
{
class UpgradeBox;

class PowerupReceiver
{
public:
    virtual ~PowerupReceiver() = default;

    virtual void UpgradeStarted(UpgradeBox* /*box*/, PowerupType::Value /*id*/) {}
    virtual void UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/) {}

protected:
    PowerupReceiver() = default;
    PowerupReceiver(const PowerupReceiver&) = default;
    PowerupReceiver& operator=(const PowerupReceiver&) = default;
};
} // namespace Quillbeck
