#!/usr/bin/env bash
# Under Xvfb the play screen with its meters goes to <build>/artifacts/
# GameModeHud.png (a career level, approval and tube part-filled) and
# GameModeHudEndless.png (an endless shift past its quota). Needs xvfb-run;
# skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'HudScreenshotTest.*'
echo "ok"
