#!/usr/bin/env bash
# Under Xvfb the game window shows the lesson movie "employee_basics_01"
# through the movie player; three moments of it go to
# <build>/artifacts/movie-1.png .. movie-3.png. Needs xvfb-run; skipped
# cleanly without it.
source "$(dirname "$0")/lib/common.sh"

if ! command -v xvfb-run >/dev/null; then
    echo "skip: xvfb-run is missing"
    exit 0
fi
tests=$(dirname "$game")/test_game
[ -x "$tests" ] || fail "no game test program beside the game: $tests"
# Mesa's GL driver leaks in modules it unloads again: leaks are not checked here.
export ASAN_OPTIONS=detect_leaks=0
export QUILLBECK_SCREENSHOTS=1

output=$work/screenshots.txt
for attempt in 1 2; do
    status=0
    SDL_VIDEODRIVER=x11 timeout 100 xvfb-run -a -n "$((100 + RANDOM % 800))" -s '-screen 0 1024x768x24' \
        "$tests" --gtest_filter='MovieScreenshotTest.*' >"$output" 2>&1 || status=$?
    grep -q "x11 not available\|Xvfb failed to start" "$output" || break
done
[ "$status" -eq 0 ] || fail "movie screenshot test failed ($status): $(tail -n 30 "$output")"
grep -q "\[  PASSED  \] 1 test" "$output" || fail "movie screenshot test did not run: $(tail -n 30 "$output")"
echo "ok"
