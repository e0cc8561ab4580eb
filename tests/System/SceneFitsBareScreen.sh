#!/usr/bin/env bash
# On an X server without a window manager, full screen covers the whole screen
# with the whole scene, letterboxed and centred, and clicks land where the
# player sees them; Alt+Enter back and forth keeps the whole scene
# (lib/scene-fit.sh says how it is checked).
set -euo pipefail
source "$(dirname "$0")/lib/scene-fit.sh"
scene_fit_main none "$@"
