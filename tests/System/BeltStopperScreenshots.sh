#!/usr/bin/env bash
# Under Xvfb the belt-stopper walk leaves <build>/artifacts/PlayBeltStopper.png:
# the level that brings the stopper in play, its three buttons by the stopped
# belt, one in use. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_game" 'BeltStopperWalkTest.PictureOfAStopInUse'
echo "ok"
