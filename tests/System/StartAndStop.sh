#!/usr/bin/env bash
# Started in an empty folder the game logs its first line there, and SIGTERM,
# SIGINT, SIGHUP or SIGQUIT ends it with exit code 0 after its shutdown ran.
# Where LOG.TXT cannot be written (a folder of that name) the log goes to
# stderr whole; when that stderr is a pipe nobody reads any more (the
# terminal it went to was closed), SIGHUP still ends the game so.
source "$(dirname "$0")/lib/common.sh"

for signal in TERM INT HUP QUIT; do
    folder=$work/start-$signal
    start_game "$folder"
    wait_for_log "$folder"
    [ -S "$XDG_RUNTIME_DIR/Quillbeck1.1.0.socket" ] || fail "no raise socket while running"
    stop_game "$game_pid" "$signal"
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on SIG$signal"
    first=$(head -n 1 "$folder/LOG.TXT")
    [ "$first" = "Application - Zorb - Quillbeck - Version 1.1.0" ] || fail "first log line: $first"
    grep -qx "Application: shut down" "$folder/LOG.TXT" || fail "shutdown did not run on SIG$signal"
    [ ! -e "$XDG_RUNTIME_DIR/Quillbeck1.1.0.socket" ] || fail "raise socket left behind"
    [ -d "$XDG_DATA_HOME/Zorb/Quillbeck" ] || fail "no user-data folder"
    grep -q "Unhandled" "$folder/LOG.TXT" && fail "error logged: $(cat "$folder/LOG.TXT")"
done
folder=$work/unwritable
mkdir -p "$folder/LOG.TXT"
errors=$work/unwritable.txt
(cd "$folder" && exec "$game" 2>"$errors") &
game_pid=$!
started_pids+=("$game_pid")
for _ in $(seq 600); do
    grep -qx "GameApplication: first screen queued" "$errors" && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
stop_game "$game_pid" TERM
[ "$game_status" -eq 0 ] || fail "unwritable log: exit code $game_status"
[ "$(head -n 1 "$errors")" = "Application: $(cd "$folder" && pwd -P)/LOG.TXT cannot be written, the log goes to stderr" ] ||
    fail "unwritable log: $(head -n 3 "$errors")"
grep -qx "Application - Zorb - Quillbeck - Version 1.1.0" "$errors" || fail "unwritable log: no first line"
grep -qx "Application: shut down" "$errors" || fail "unwritable log: no last line"

# The log on stderr into a pipe whose reader ends once the game is up: the
# log's next lines find nobody to read them, and SIGHUP comes.
folder=$work/hung-up
mkdir -p "$folder/LOG.TXT"
mkfifo "$work/hung-up.pipe"
(cd "$folder" && exec "$game" 2>"$work/hung-up.pipe") &
game_pid=$!
started_pids+=("$game_pid")
exec 8<"$work/hung-up.pipe"
up=
while IFS= read -r -t 60 line <&8; do
    [ "$line" = "GameApplication: first screen queued" ] && up=1 && break
done
exec 8<&-
[ -n "$up" ] || fail "hung-up terminal: the game did not come up"
sleep 1 # the game logs on meanwhile, into the pipe nobody reads
if ! kill -0 "$game_pid" 2>/dev/null; then
    wait_for_exit "$game_pid" 1
    fail "hung-up terminal: the game ended with $game_status before SIGHUP"
fi
stop_game "$game_pid" HUP
[ "$game_status" -eq 0 ] || fail "hung-up terminal: exit code $game_status"
echo "ok"
