/*
 * A standard upgrade box for the AdBar goodie, selling to its ad sign, that also fires a tutorial
 * event on becoming ready.
 */
#include "Floor/AdUpgradeBox.h"

#include "Floor/AdBar.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
AdUpgradeBox::AdUpgradeBox(AdBar* bar, const std::vector<int>& costs)
    : StandardUpgradeBox(PowerupType::AdBar, bar, costs)
{
}

void AdUpgradeBox::EnterReadyForUse()
{
    // Base state entry runs first.
    StandardUpgradeBox::EnterReadyForUse();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::AdReadyForPurchase, GetTutorialPoint(),
                                                GetTutorialTarget());
}
} // namespace Quillbeck
