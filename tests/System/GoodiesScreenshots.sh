#!/usr/bin/env bash
# Under Xvfb goodies in play go to <build>/artifacts/PlayGoodies.png (boxes,
# a bobbing product, flying thumbs, stored goods, bigger-cart boxes) and
# EndlessGoodies.png (the clock stop and the eraser at work). Needs xvfb-run;
# skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'GoodiesScreenshotTest.*'
echo "ok"
