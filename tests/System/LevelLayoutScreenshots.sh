#!/usr/bin/env bash
# Under Xvfb two store floors of the data set a few seconds into play go to
# <build>/artifacts/LevelLayout.png (the first Fashion level) and
# LevelLayoutTwoBelts.png (a Luxury level with two belts). Needs xvfb-run;
# skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'LevelLayoutScreenshotTest.*'
echo "ok"
