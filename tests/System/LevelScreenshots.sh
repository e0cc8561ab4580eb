#!/usr/bin/env bash
# Under Xvfb the level intro, win and lose screens and the tutorial pointer
# are drawn over a real play screen; the pictures go to
# <build>/artifacts/LevelIntro.png, LevelWin.png, LevelLose.png and
# TutorialPointer.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'LevelScreenshotTest.*'
for name in LevelIntro LevelWin LevelLose TutorialPointer; do
    [ -s "$(dirname "$(dirname "$game")")/artifacts/$name.png" ] || fail "no $name.png"
done
echo "ok"
