#!/usr/bin/env bash
# Under Xvfb a career level just past its goal goes to <build>/artifacts/
# PlayGoal.png (the goal sign, confetti, the owner's grin, a shorter customer
# line) and an endless shift with the owner's warning bubble to
# EndlessWarning.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'OwnerScreenshotTest.*'
echo "ok"
