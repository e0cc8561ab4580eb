#!/usr/bin/env bash
# Under Xvfb the same scene is drawn through the accelerated canvas and the
# software canvas; both pictures go to <build>/artifacts and their image band
# must match within a tolerance. Needs xvfb-run; skipped cleanly without it.
source "$(dirname "$0")/lib/common.sh"

if ! command -v xvfb-run >/dev/null; then
    echo "skip: xvfb-run is missing"
    exit 0
fi
tests=$(dirname "$game")/test_engine_graphics
[ -x "$tests" ] || fail "no graphics test program beside the game: $tests"
# The GL driver Mesa loads for the accelerated device leaks in modules it unloads
# again, which no suppression can name: leaks are not checked here.
export ASAN_OPTIONS=detect_leaks=0
export QUILLBECK_SCREENSHOTS=1

output=$work/screenshots.txt
# A second try when the virtual X server did not come up (another one may have
# taken its display number in the same moment).
for attempt in 1 2; do
    status=0
    SDL_VIDEODRIVER=x11 timeout 100 xvfb-run -a -n "$((100 + RANDOM % 800))" -s '-screen 0 1024x768x24' \
        "$tests" --gtest_filter='DisplayScreenshotTest.*' >"$output" 2>&1 || status=$?
    grep -q "x11 not available\|Xvfb failed to start" "$output" || break
done
[ "$status" -eq 0 ] || fail "screenshot test failed ($status): $(tail -n 30 "$output")"
grep -q "\[  PASSED  \] 1 test" "$output" || fail "screenshot test did not run: $(tail -n 30 "$output")"
grep "image band" "$output"
echo "ok"
