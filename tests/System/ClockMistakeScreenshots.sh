#!/usr/bin/env bash
# Under Xvfb the play screen goes to <build>/artifacts/PlayMistake.png (a
# mistake notice with its pose and X row, one X in the meter) and
# EndlessClock.png (an endless shift's clock with the clock-stop effect).
# Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'ClockMistakeScreenshotTest.*'
echo "ok"
