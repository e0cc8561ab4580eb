#!/usr/bin/env bash
# Under Xvfb the seven endless-mode screens are drawn through the real renderer into
# <build>/artifacts/<Screen>.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'EndlessScreenshotsTest.*'
for name in EndlessLevelSelect LoadSavedGame EndlessLevelIntro EndlessLevelSummary EndlessLevelBreak EndlessLevelLose EndlessUnlock; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
