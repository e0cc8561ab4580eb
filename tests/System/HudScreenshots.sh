#!/usr/bin/env bash
# Under Xvfb the play screen with its meters goes to <build>/artifacts/
# GameModeHud.png (a career level, approval and tube part-filled),
# GameModeHudEndless.png (an endless shift past its quota) and
# EndlessHudLargest.png and EndlessHudLastShift.png (the most overtime a shift
# takes; the largest quota and shift number), with the tip of the most lines
# in TipFull.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'HudScreenshotTest.*'
run_screenshot_test "$(dirname "$game")/test_game" 'HudLargestScreenshotTest.*'
for name in GameModeHud GameModeHudSuperGoal GameModeHudEndless EndlessTipTop EndlessHudLargest EndlessHudLastShift TipFull; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
