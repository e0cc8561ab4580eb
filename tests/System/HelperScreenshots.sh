#!/usr/bin/env bash
# Under Xvfb the level bot plays the helper's first level of the data set
# until it has put him squeezed into a cart, kept in <build>/artifacts/PlayHelper.png.
# Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'HelperWalkTest.*'
[ -s "$(dirname "$(dirname "$game")")/artifacts/PlayHelper.png" ] || fail "no PlayHelper.png"
echo "ok"
