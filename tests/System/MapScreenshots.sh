#!/usr/bin/env bash
# Under Xvfb the career map is drawn two floors in; the picture goes to
# <build>/artifacts/LevelSelect.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'LevelSelectModeTest.Screenshot'
[ -s "$(dirname "$(dirname "$game")")/artifacts/LevelSelect.png" ] || fail "no LevelSelect.png"
echo "ok"
