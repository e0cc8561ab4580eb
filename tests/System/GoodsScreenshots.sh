#!/usr/bin/env bash
# Under Xvfb the goods of every department, the Wild looks and the specials are
# drawn on a store floor into <build>/artifacts/Goods.png. Needs xvfb-run;
# skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'GoodsScreenshotTest.*'
echo "ok"
