#!/usr/bin/env bash
# The screen-saver switches: /c and /a answer with their messages (headless:
# on stderr), /p returns at once; none of them starts the game.
source "$(dirname "$0")/lib/common.sh"

check_message() {
    local expected=$1
    shift
    local folder=$work/switch-$RANDOM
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
check_message "The Quillbeck screen saver does not support passwords." /a 77

mkdir -p "$work/preview"
status=0
output=$(cd "$work/preview" && timeout 20 "$game" /p 567 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "/p 567: exit code $status"
[ -z "$output" ] || fail "/p 567 printed '$output'"
[ ! -s "$work/preview/LOG.TXT" ] || fail "/p 567 logged: $(cat "$work/preview/LOG.TXT")"
[ ! -e "$XDG_DATA_HOME" ] || fail "a user-data folder was made"
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "a lock was taken"
echo "ok"
