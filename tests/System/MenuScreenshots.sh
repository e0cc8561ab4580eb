#!/usr/bin/env bash
# Under Xvfb the menu screens (profiles, options, help, credits, high scores,
# pause menu, quit question, new-feature intro) are drawn through the real
# renderer into <build>/artifacts/<Screen>.png. Needs xvfb-run; skipped
# cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'MenuScreenshotTest.*'
echo "ok"
