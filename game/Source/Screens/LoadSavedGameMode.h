// The question whether to continue the profile's saved endless run. "Yes"
// reads the save into the run record at once, then the dialog slides out and
// is replaced by the endless play screen; "No" slides it out and replaces it
// by the department select screen. A second answer during the slide-out
// replaces the first (the save is read whenever "Yes" is clicked).
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class LoadSavedGameMode : public SlidingWindowMode
{
public:
    LoadSavedGameMode();

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
};
} // namespace Quillbeck
