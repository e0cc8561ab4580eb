// Asks before play is abandoned for the main menu; an endless run is saved
// first, so that it can be continued.
#pragma once

#include "Screens/ConfirmDialogMode.h"

namespace Quillbeck
{
class MainMenuConfirmMode : public ConfirmDialogMode
{
public:
    explicit MainMenuConfirmMode(bool endless);

private:
    void OnYes() override;
};
} // namespace Quillbeck
