#!/usr/bin/env bash
# Under Xvfb the merit badge board and its award show are drawn through the
# real renderer into <build>/artifacts/MeritBadge.png and MeritBadgeAward.png.
# Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'MeritBadgeScreenshotTest.*'
for name in MeritBadge MeritBadgeAward; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
