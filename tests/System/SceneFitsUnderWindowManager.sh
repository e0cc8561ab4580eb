#!/usr/bin/env bash
# The same as SceneFitsBareScreen.sh under a small window manager (evilwm).
# It answers no full-screen request and names itself nowhere, so the game
# covers the screen itself there too, through the window manager's hands.
set -euo pipefail
source "$(dirname "$0")/lib/scene-fit.sh"
scene_fit_main evilwm "$@"
