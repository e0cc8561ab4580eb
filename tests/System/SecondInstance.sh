#!/usr/bin/env bash
# A second copy started while the first runs ends at once with 0 without
# initialising, and the first copy gets its raise request; also with the
# lock under the user-data folder when XDG_RUNTIME_DIR is unset. The second
# copy writes its messages to stderr and leaves LOG.TXT alone, also when it
# is started in the first copy's folder: the first copy's log stays whole.
source "$(dirname "$0")/lib/common.sh"

# run_pair NAME SECOND_FOLDER: the second copy runs in SECOND_FOLDER ("same":
# the first copy's folder).
run_pair() {
    local name=$1 first=$work/$1-first second=$work/$1-$2
    [ "$2" = same ] && second=$first
    start_game "$first"
    first_pid=$game_pid
    wait_for_log "$first"
    cp "$first/LOG.TXT" "$work/$name-before.txt"

    mkdir -p "$second"
    local status=0 output
    output=$(cd "$second" && exec timeout 20 "$game" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "$name: second copy ended with $status"
    grep -qx "Application: shut down" <<<"$output" || fail "$name: the second copy's messages: '$output'"
    grep -q "^Application - " <<<"$output" && fail "$name: the second copy initialised"
    [ "$second" = "$first" ] || [ ! -e "$second/LOG.TXT" ] || fail "$name: the second copy wrote a log"
    kill -0 "$first_pid" 2>/dev/null || fail "$name: the first copy ended"

    stop_game "$first_pid" TERM
    [ "$game_status" -eq 0 ] || fail "$name: first copy ended with $game_status"
    local log=$first/LOG.TXT
    grep -q "another copy was started" "$log" || fail "$name: no raise request arrived"
    # The lines written before the second copy came are still there, nothing
    # was cut out of the file (no hole of zero bytes), and the log is the
    # first copy's alone.
    cmp -s -n "$(stat -c %s "$work/$name-before.txt")" "$work/$name-before.txt" "$log" ||
        fail "$name: the first copy's log was changed: $(head -c 300 "$log" | od -c | head)"
    [ "$(tr -d '\000' <"$log" | wc -c)" -eq "$(stat -c %s "$log")" ] || fail "$name: zero bytes in the log"
    [ "$(head -n 1 "$log")" = "Application - Zorb - Quillbeck - Version 1.1.0" ] ||
        fail "$name: first log line: $(head -n 1 "$log")"
    [ "$(grep -c "^Application: shut down$" "$log")" -eq 1 ] || fail "$name: shut down logged more than once"
}

run_pair runtime same

unset XDG_RUNTIME_DIR
run_pair fallback second
instance=$XDG_DATA_HOME/Zorb/Quillbeck/Instance
[ -d "$instance" ] || fail "no lock folder under the user data"
[ "$(stat -c %a "$instance")" = 700 ] || fail "lock folder is open to others"
echo "ok"
