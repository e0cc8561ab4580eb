#!/usr/bin/env bash
# A full high-score table of ten player scores, damaged three ways; the real
# game started on it twice must keep the damaged bytes in "Toys.uhst.bad" and
# every whole entry in the table file:
# - a byte appended: the first start sets the file aside and writes the ten
#   scores back at once, so the second start finds them again, sound, with
#   nothing more set aside;
# - a byte appended while the write-back is refused (a folder in the way of the
#   temporary file): the first start puts the damaged file back, and the next
#   start with the disk writable keeps the ten scores;
# - an entry's tag changed ("<scorE"), the XML still well-formed: set aside
#   like any damage, and the other nine scores are kept.
source "$(dirname "$0")/lib/common.sh"

user_data=$XDG_DATA_HOME/Zorb/Quillbeck
table=$user_data/Toys.uhst

# write_table SED_SCRIPT: the ten scores (Player0 9000 down to Player9 8991)
# and a byte after the closing tag, then SED_SCRIPT applied; a copy of the
# result is kept as $work/damaged.
write_table() {
    rm -rf "$user_data"
    mkdir -p "$user_data"
    {
        printf '<highscorestable>\r\n'
        for k in $(seq 0 9); do
            printf '\t<score name="Player%d" score="%d" time="1700000000" />\r\n' "$k" $((9000 - k))
        done
        printf '</highscorestable>\r\nx'
    } | sed "$1" >"$table"
    cp "$table" "$work/damaged"
}

# start_once NAME: runs the game in $work/NAME until it has filled the tables.
start_once() {
    local folder=$work/$1
    start_game "$folder"
    wait_for_log_line "$folder" "GameApplication: department high scores filled" 60 "$game_pid" ||
        fail "$1: no high scores filled: $(cat "$folder/LOG.TXT" 2>/dev/null)"
    stop_game "$game_pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on the start $1"
}

# expect_players NAME K...: the table file holds ten entries, among them
# the scores of players K.
expect_players() {
    local run=$1 k
    shift
    [ "$(grep -c '<score ' "$table")" -eq 10 ] || fail "$run: the table holds $(cat "$table")"
    for k in "$@"; do
        grep -qF "name=\"Player$k\" score=\"$((9000 - k))\"" "$table" ||
            fail "$run: Player$k lost: $(cat "$table")"
    done
}

# expect_one_copy NAME: the damaged bytes are in Toys.uhst.bad, the only copy.
expect_one_copy() {
    cmp "$work/damaged" "$table.bad" || fail "$1: the set-aside copy differs from the damaged table"
    local set_aside=("$user_data"/*.bad*)
    [ ${#set_aside[@]} -eq 1 ] || fail "$1: set-aside copies: ${set_aside[*]}"
}

write_table ''
for run in first second; do
    start_once "$run"
    expect_players "$run" $(seq 0 9)
done
grep -qF "10 entries kept, the file set aside as \"$table.bad\"" "$work/first/LOG.TXT" ||
    fail "first start: $(cat "$work/first/LOG.TXT")"
grep -q "HighScoreTable:" "$work/second/LOG.TXT" && fail "second start: $(cat "$work/second/LOG.TXT")"
expect_one_copy "appended byte"

write_table ''
mkdir "$table.tmp"
start_once refused
grep -qF "the 10 entries kept could not be written, so the file is back in place" "$work/refused/LOG.TXT" ||
    fail "refused write: $(cat "$work/refused/LOG.TXT")"
cmp "$work/damaged" "$table" || fail "refused write: the damaged table was not put back: $(ls "$user_data")"
rmdir "$table.tmp"
start_once writable
expect_players "writable disk" $(seq 0 9)
expect_one_copy "writable disk"

write_table 's/<score name="Player4"/<scorE name="Player4"/; $s/x$//'
for run in tag-first tag-second; do
    start_once "$run"
    expect_players "$run" 0 1 2 3 5 6 7 8 9
done
grep -qF "element \"scorE\" is not an entry; 9 entries kept, the file set aside as \"$table.bad\"" \
    "$work/tag-first/LOG.TXT" || fail "damaged tag: $(cat "$work/tag-first/LOG.TXT")"
grep -q "HighScoreTable:" "$work/tag-second/LOG.TXT" && fail "damaged tag: $(cat "$work/tag-second/LOG.TXT")"
expect_one_copy "damaged tag"
echo "ok"
