#!/usr/bin/env bash
# Under Xvfb the same scene is drawn through the accelerated canvas and the
# software canvas; both pictures go to <build>/artifacts and their image band
# must match within a tolerance. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

run_screenshot_test "$(dirname "$game")/test_engine_graphics" 'DisplayScreenshotTest.AcceleratedAndSoftwareCanvasesLookAlike'
grep "image band" "$screenshot_output"
run_screenshot_test "$(dirname "$game")/test_engine_graphics" \
    'DisplayScreenshotTest.UnscaledImagesShowTheirPixelsAndStretchedOnesStaySmooth'
run_screenshot_test "$(dirname "$game")/test_engine_graphics" \
    'DisplayScreenshotTest.OpaquePicturesCoverAndSeeThroughOnesBlend'
echo "ok"
