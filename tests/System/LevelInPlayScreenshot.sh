#!/usr/bin/env bash
# Under Xvfb the level bot plays the first Fashion level until goods ride the
# belt, carts are part filled, one is ready and dollars fly to the meter; the
# picture goes to <build>/artifacts/LevelInPlay.png. Needs xvfb-run; skipped
# cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'LevelInPlayScreenshotTest.*'
[ -s "$(dirname "$(dirname "$game")")/artifacts/LevelInPlay.png" ] || fail "no LevelInPlay.png"
echo "ok"
