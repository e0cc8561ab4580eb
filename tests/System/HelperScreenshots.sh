#!/usr/bin/env bash
# Under Xvfb the shopping helper is drawn at work on the first level, saying
# hello on a belt and squeezed into a cart, into <build>/artifacts/PlayHelper.png.
# Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'RondoGamePieceTest.Screenshot'
[ -s "$(dirname "$(dirname "$game")")/artifacts/PlayHelper.png" ] || fail "no PlayHelper.png"
echo "ok"
