#!/usr/bin/env bash
# Under Xvfb the seven endless-mode screens are drawn through the real renderer into
# <build>/artifacts/<Screen>.png, then the HUD-free ones again at the largest numbers a
# run reaches: the summary after a run's first shift, the break room with its dearest
# goodies and with every goodie bought, the lose screen at the table's first and
# last place, and the lose screen with the widest career level's name in its header.
# Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'EndlessScreenshotsTest.*'
run_screenshot_test "$(dirname "$game")/test_game" 'EndlessLargestScreenshotsTest.*'
for name in EndlessLevelSelect LoadSavedGame EndlessLevelIntro EndlessLevelSummary EndlessLevelBreak EndlessLevelLose \
    EndlessUnlock EndlessSummaryFirstShift EndlessBreakLargest EndlessBreakAllBought EndlessLoseFirstPlace \
    EndlessLoseLowerPlace EndlessLoseWidestLevelName; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
