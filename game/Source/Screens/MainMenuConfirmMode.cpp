/*
 * Sets up the shared confirm dialog with the "MainMenuConfirm" layout, both question texts and the
 * endless flag. On yes it slides out to a new main menu by PopTo.
 */
#include "Screens/MainMenuConfirmMode.h"

#include "Framework/Window.h"
#include "Screens/MainMenuMode.h"

namespace Quillbeck
{
MainMenuConfirmMode::MainMenuConfirmMode(bool endless)
    : ConfirmDialogMode("MainMenuConfirm", "gametext.MainMenuConfirm", "gametext.MainMenuConfirmEndless",
                        endless)
{
}

void MainMenuConfirmMode::OnYes()
{
    SlideOutAndSwitch(new MainMenuMode(), Brantle::ModeChangePopTo);
}
} // namespace Quillbeck
