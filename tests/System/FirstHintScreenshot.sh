#!/usr/bin/env bash
# Under Xvfb a new profile's first level runs until the belt's first good
# brings the first hint, its arrow on the good; the picture goes to
# <build>/artifacts/FirstHint.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'ConveyerHintTest.*'
[ -s "$(dirname "$(dirname "$game")")/artifacts/FirstHint.png" ] || fail "no FirstHint.png"
echo "ok"
