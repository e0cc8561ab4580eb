#!/usr/bin/env bash
# Under Xvfb the splash, loading and main menu screens are drawn in a real
# window and written to <build>/artifacts/Splash.png, Loading.png and
# MainMenu.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'StartupScreenshotTest.*'
echo "ok"
