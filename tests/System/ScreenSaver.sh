#!/usr/bin/env bash
# The screen-saver switches: /c and /a answer with their messages (headless:
# on stderr), /p returns at once; none of them starts the game. In a running
# copy's folder /c and /a add their lines at the end of its log, which stays
# whole.
source "$(dirname "$0")/lib/common.sh"

# check_message EXPECTED ARGS...: runs the game with ARGS in $switch_folder
# (a fresh folder when it is empty).
switch_folder=
check_message() {
    local expected=$1
    shift
    local folder=${switch_folder:-$work/switch-$RANDOM}
    mkdir -p "$folder"
    local output status=0
    output=$(cd "$folder" && timeout 20 "$game" "$@" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "$*: exit code $status"
    grep -qxF "$expected" <<<"$output" || fail "$*: printed '$output'"
    grep -qF "$expected" "$folder/LOG.TXT" || fail "$*: message not logged"
}

options="The Quillbeck screen saver does not have any options."
check_message "$options" /c
check_message "$options" /C
check_message "$options" /c:1234
passwords="The Quillbeck screen saver does not support passwords."
check_message "$passwords" /a 77

mkdir -p "$work/preview"
status=0
output=$(cd "$work/preview" && timeout 20 "$game" /p 567 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "/p 567: exit code $status"
[ -z "$output" ] || fail "/p 567 printed '$output'"
[ ! -s "$work/preview/LOG.TXT" ] || fail "/p 567 logged: $(cat "$work/preview/LOG.TXT")"
[ ! -e "$XDG_DATA_HOME" ] || fail "a user-data folder was made"
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "a lock was taken"

# In a running copy's folder: the copy is stopped while the switches run and
# are checked, so that nothing of its own comes between.
switch_folder=$work/running
start_game "$switch_folder"
running_pid=$game_pid
wait_for_log "$switch_folder"
kill -STOP "$running_pid"
log=$switch_folder/LOG.TXT
cp "$log" "$work/running-before.txt"
before=$(stat -c %s "$log")
check_message "$options" /c
check_message "$passwords" /a
[ "$(head -c "$before" "$log")" = "$(cat "$work/running-before.txt")" ] ||
    fail "the running copy's log was cut: $(head -c 300 "$log" | od -c | head)"
[ "$(tail -c +$((before + 1)) "$log")" = "Message box: Quillbeck: $options"$'\n'"Message box: Quillbeck: $passwords" ] ||
    fail "the switches' lines are not at the log's end: $(tail -c +$((before + 1)) "$log")"
kill -CONT "$running_pid"
stop_game "$running_pid" TERM
[ "$game_status" -eq 0 ] || fail "the running copy ended with $game_status"
cmp -s -n "$before" "$work/running-before.txt" "$log" || fail "the running copy's log was changed"
[ "$(tr -d '\000' <"$log" | wc -c)" -eq "$(stat -c %s "$log")" ] || fail "zero bytes in the running copy's log"
grep -qx "Application: shut down" "$log" || fail "the running copy's last line is missing"
echo "ok"
