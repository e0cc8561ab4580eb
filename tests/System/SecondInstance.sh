#!/usr/bin/env bash
# A second copy started while the first runs ends at once with 0 without
# initialising, and the first copy gets its raise request; also with the
# lock under the user-data folder when XDG_RUNTIME_DIR is unset.
source "$(dirname "$0")/lib/common.sh"

run_pair() {
    local name=$1
    start_game "$work/$name-first"
    first_pid=$game_pid
    wait_for_log "$work/$name-first"

    mkdir -p "$work/$name-second"
    local status=0
    (cd "$work/$name-second" && exec timeout 20 "$game") || status=$?
    [ "$status" -eq 0 ] || fail "$name: second copy ended with $status"
    grep -q "^Application - " "$work/$name-second/LOG.TXT" && fail "$name: the second copy initialised"
    kill -0 "$first_pid" 2>/dev/null || fail "$name: the first copy ended"

    stop_game "$first_pid" TERM
    [ "$game_status" -eq 0 ] || fail "$name: first copy ended with $game_status"
    grep -q "another copy was started" "$work/$name-first/LOG.TXT" || fail "$name: no raise request arrived"
}

run_pair runtime

unset XDG_RUNTIME_DIR
run_pair fallback
instance=$XDG_DATA_HOME/Zorb/Quillbeck/Instance
[ -d "$instance" ] || fail "no lock folder under the user data"
[ "$(stat -c %a "$instance")" = 700 ] || fail "lock folder is open to others"
echo "ok"
