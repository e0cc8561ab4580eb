#!/usr/bin/env bash
# The same as SceneFitsBareScreen.sh under a small window manager (evilwm),
# which makes the window full screen itself.
set -euo pipefail
source "$(dirname "$0")/lib/scene-fit.sh"
scene_fit_main evilwm "$@"
