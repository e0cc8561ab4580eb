#!/usr/bin/env bash
# Under Xvfb the widest name the new-profile box takes is drawn through the
# real renderer on the main menu and in a high-score row beside the widest
# score, into <build>/artifacts/NameWidthMainMenu.png and
# NameWidthHighScores.png; the test also finds the name in the profile
# record. Then a name of accented capitals and descenders in the highlighted
# row of the profile list and of the high scores: AccentedNameProfiles.png and
# AccentedNameHighScores.png. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'NameWidthScreenshotTest.*'
run_screenshot_test "$(dirname "$game")/test_game" 'AccentedNameScreenshotTest.*'
echo "ok"
