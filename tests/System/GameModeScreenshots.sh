#!/usr/bin/env bash
# Under Xvfb the play screen of a career level and of an endless shift are drawn through the real renderer into
# <build>/artifacts/<Screen>.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'GameModeTest.Screenshots'
for name in GameMode GameModeEndless; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
