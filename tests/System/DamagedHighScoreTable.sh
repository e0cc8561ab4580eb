#!/usr/bin/env bash
# A full high-score table damaged after its last entry (a byte appended): the
# first start sets the file aside as "Toys.uhst.bad" and writes the ten
# player scores back at once, so the second start finds them again in the
# table file, sound, with nothing more set aside.
source "$(dirname "$0")/lib/common.sh"

user_data=$XDG_DATA_HOME/Zorb/Quillbeck
table=$user_data/Toys.uhst
mkdir -p "$user_data"
{
    printf '<highscorestable>\r\n'
    for k in $(seq 0 9); do
        printf '\t<score name="Player%d" score="%d" time="1700000000" />\r\n' "$k" $((9000 - k))
    done
    printf '</highscorestable>\r\nx'
} >"$table"
cp "$table" "$work/damaged"

for run in first second; do
    folder=$work/$run
    start_game "$folder"
    wait_for_log_line "$folder" "GameApplication: department high scores filled" 60 "$game_pid" ||
        fail "$run start: no high scores filled: $(cat "$folder/LOG.TXT" 2>/dev/null)"
    stop_game "$game_pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on the $run start"
    [ "$(grep -c '<score ' "$table")" -eq 10 ] || fail "$run start: the table holds $(cat "$table")"
    for k in $(seq 0 9); do
        grep -qF "name=\"Player$k\" score=\"$((9000 - k))\"" "$table" ||
            fail "$run start: Player$k lost: $(cat "$table")"
    done
done
grep -qF "10 entries kept, the file set aside as \"$table.bad\"" "$work/first/LOG.TXT" ||
    fail "first start: $(cat "$work/first/LOG.TXT")"
grep -q "HighScoreTable:" "$work/second/LOG.TXT" && fail "second start: $(cat "$work/second/LOG.TXT")"
cmp "$work/damaged" "$table.bad" || fail "the set-aside copy differs from the damaged table"
set_aside=("$user_data"/*.bad*)
[ ${#set_aside[@]} -eq 1 ] || fail "set-aside copies: ${set_aside[*]}"
echo "ok"
