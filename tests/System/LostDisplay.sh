#!/usr/bin/env bash
# The X server goes away under the running game (the session ends) during
# the shift of a continued endless run: the game logs it, saves the run (whole)
# and ends with exit code 1, with no crash and no sanitizer report from a
# teardown of objects still in use.
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/endless-shift.sh"

if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null; then
    echo "SKIP: Xvfb or xdpyinfo is missing (tools/install-deps.sh installs them)"
    exit 77
fi
require_tools xdotool python3
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
make_profile_with_saved_run

# A server of our own, so that the test can end it.
for _ in 1 2 3; do
    number=$((100 + RANDOM % 800))
    Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    started_pids+=("$server")
    for _ in $(seq 50); do
        DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && break 2
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null || true
    server=
done
[ -n "$server" ] || fail "no Xvfb came up"

folder=$work/game
export DISPLAY=":$number" SDL_VIDEODRIVER=x11
continue_saved_run "$folder" "$work/output.txt"
pid=$game_pid
kill -0 "$pid" 2>/dev/null || fail "the game ended before the server did: $(cat "$work/output.txt")"
kill -TERM "$server"

wait_for_exit "$pid" 30 "the game ran on without its X server"
[ "$game_status" -eq 1 ] || fail "exit code $game_status, not 1: $(tail -n 40 "$work/output.txt")"
if grep -q "Sanitizer\|runtime error" "$work/output.txt"; then
    fail "sanitizer report: $(grep -m 5 "Sanitizer\|runtime error\|#[0-9] " "$work/output.txt")"
fi
grep -q "connection to the X server was lost" "$folder/LOG.TXT" || fail "not logged: $(cat "$folder/LOG.TXT")"
expect_saved_run "lost display"
echo "ok"
