#!/usr/bin/env bash
# Under Xvfb the game window shows the lesson movie "employee_basics_01"
# through the movie player; three moments of it go to
# <build>/artifacts/movie-1.png .. movie-3.png. Needs xvfb-run; skipped
# cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'MovieScreenshotTest.*'
echo "ok"
