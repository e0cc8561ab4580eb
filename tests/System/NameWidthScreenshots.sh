#!/usr/bin/env bash
# Under Xvfb the widest name the new-profile box takes is drawn through the
# real renderer on the main menu and in a high-score row beside the widest
# score, into <build>/artifacts/NameWidthMainMenu.png and
# NameWidthHighScores.png; the test also finds the name in the profile
# record. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'NameWidthScreenshotTest.*'
echo "ok"
