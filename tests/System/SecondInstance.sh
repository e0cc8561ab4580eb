#!/usr/bin/env bash
# A second copy started while the first runs ends at once with 0 without
# initialising, and the first copy gets its raise request; also with the
# lock under the user-data folder when XDG_RUNTIME_DIR is unset. The second
# copy writes its messages to stderr and leaves LOG.TXT alone, also when it
# is started in the first copy's folder: the first copy's log stays whole.
# A copy never runs beside a holder of the lock: one that does not answer
# (the lock file held with no socket) makes it end after 5 s saying so, with
# exit code 3 (it did not start); when the holder ends without answering (a
# SIGTERM as the copy starts, here made certain by stopping the holder) the
# copy takes the lock and starts.
source "$(dirname "$0")/lib/common.sh"
require_tools flock
lock=$XDG_RUNTIME_DIR/Quillbeck1.1.0.lock

# wait_for_fd PID PATTERN: waits (30 s at most) until PID has a file open
# whose link matches PATTERN.
wait_for_fd() {
    for _ in $(seq 300); do
        find "/proc/$1/fd" -lname "$2" 2>/dev/null | grep -q . && return 0
        kill -0 "$1" 2>/dev/null || fail "copy $1 ended before opening $2"
        sleep 0.1
    done
    fail "copy $1 did not open $2"
}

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
    grep -qx "Application: another copy is running; it was asked to come forward" <<<"$output" ||
        fail "$name: the second copy did not say why it ends: '$output'"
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

# The lock held by a process with no socket (this shell, through fd 9, which
# no game inherits): the copy waits, then ends without starting.
mkdir -p "$work/silent"
exec 9>>"$lock"
flock -n 9 || fail "could not hold the lock file"
status=0
output=$(cd "$work/silent" && exec timeout 30 "$game" 9>&- 2>&1) || status=$?
# It did not start and no copy came forward: a launcher must not take that for success.
[ "$status" -eq 3 ] || fail "silent holder: the copy ended with $status, not 3"
grep -q "^Application: another copy holds $lock but did not answer within 5 s; this copy does not start$" \
    <<<"$output" || fail "silent holder: the copy's messages: '$output'"
grep -q "^Application - " <<<"$output" && fail "silent holder: the copy initialised"
[ ! -e "$work/silent/LOG.TXT" ] || fail "silent holder: the copy wrote a log"
[ ! -e "$XDG_RUNTIME_DIR/Quillbeck1.1.0.socket" ] || fail "silent holder: the copy listens"

# The same holder lets go while the copy waits: the copy starts.
start_game "$work/freed" 9>&-
freed_pid=$game_pid
wait_for_fd "$freed_pid" "$lock"
sleep 0.5 # past the copy's first try of the lock
flock -u 9
exec 9>&-
wait_for_log "$work/freed"
grep -qx "Application: the copy that ran ended without answering; this copy starts" "$work/freed/LOG.TXT" ||
    fail "freed lock: the copy did not wait: $(head -n 3 "$work/freed/LOG.TXT")"
grep -qx "Application - Zorb - Quillbeck - Version 1.1.0" "$work/freed/LOG.TXT" || fail "freed lock: not started"

# A SIGTERM to the running copy as another starts: the running copy, stopped
# with the request waiting, takes the signal first and ends without
# answering; the new copy then takes the lock and starts instead of ending.
kill -STOP "$freed_pid"
start_game "$work/after"
after_pid=$game_pid
wait_for_fd "$after_pid" "$lock"
wait_for_fd "$after_pid" "socket:*"
kill -TERM "$freed_pid"
kill -CONT "$freed_pid"
wait_for_exit "$freed_pid" 30 "the stopped copy did not end on SIGTERM"
[ "$game_status" -eq 0 ] || fail "the stopped copy ended with $game_status"
grep -q "another copy was started" "$work/freed/LOG.TXT" && fail "the ending copy took the request"
wait_for_log "$work/after"
grep -qx "Application: the copy that ran ended without answering; this copy starts" "$work/after/LOG.TXT" ||
    fail "after SIGTERM: $(head -n 3 "$work/after/LOG.TXT")"
kill -0 "$after_pid" 2>/dev/null || fail "after SIGTERM: the new copy ended"
stop_game "$after_pid" TERM
[ "$game_status" -eq 0 ] || fail "after SIGTERM: the new copy ended with $game_status"

unset XDG_RUNTIME_DIR
run_pair fallback second
instance=$XDG_DATA_HOME/Zorb/Quillbeck/Instance
[ -d "$instance" ] || fail "no lock folder under the user data"
[ "$(stat -c %a "$instance")" = 700 ] || fail "lock folder is open to others"
echo "ok"
