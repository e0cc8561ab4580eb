#!/usr/bin/env bash
# Under Xvfb the profile delete question, the pause menu's main-menu question, a story
# movie and the commercial are drawn through the real renderer into
# <build>/artifacts/<Screen>.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'ScreenScreenshotTest.*'
for name in DeleteAccount MainMenuConfirm Interstitial IntroMovie; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
