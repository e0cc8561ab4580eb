#!/usr/bin/env bash
# The name a new player types is the name kept: on a fresh profile the first
# screen's name box gets a mixed-case name typed through the X server's US
# keymap (capitals through Shift), Enter right after takes it, and the profile
# record holds exactly that name. Three starts type 50 ms a key, as a quick
# typist sends them; one types the whole name at once, so that the letters
# and Enter reach the game in one batch. Runs under its own Xvfb; skips
# (exit 77) when xvfb-run, xdotool or the XKB tools are missing.
source "$(dirname "$0")/lib/common.sh"
if [ -z "${QUILLBECK_IN_XVFB:-}" ]; then
    require_tools xvfb-run xdotool setxkbmap xkbcomp
    status=0
    QUILLBECK_IN_XVFB=1 xvfb_run '-screen 0 800x600x24' bash "$0" "$@" || status=$?
    exit "$status"
fi

on_x_display
# xdotool types a capital with Shift only when the keymap has it on a key's
# Shift level; otherwise it maps a spare key to the capital and sends no Shift.
setxkbmap -layout us
xkbcomp -xkb "$DISPLAY" - 2>/dev/null | tr -d ' \n' | grep -qE 'key<AD04>\{[^}]*symbols\[Group1\]=\[r,R\]' ||
    fail "the X server's keymap has no capital R on the Shift level of its R key"

user_data=$XDG_DATA_HOME/Zorb/Quillbeck
# Names narrow enough for every screen that shows them (the box refuses wider),
# and the milliseconds between their keys. At a key a millisecond SDL can miss
# a release of Shift, and the key after a capital then comes shifted: the fast
# name keeps its one capital last.
names=("RoBiN HoO" "jIll rItTi" "QuIlL bEcK" "kim lanE")
delays=(50 50 50 1)
for run in "${!names[@]}"; do
    name=${names[$run]}
    folder=$work/run-$run
    rm -rf "$XDG_DATA_HOME"
    # The screen's middle: the full-screen window under the pointer gets the keys.
    xdotool mousemove 400 300
    start_game "$folder"
    pid=$game_pid
    skip_to_main_menu "$folder" "$pid"
    # The name box has the focus from the pass that entered the menu on.
    xdotool type --delay "${delays[$run]}" "$name"
    xdotool key Return

    # The typed profile replaces the automatic "Player".
    record=
    for _ in $(seq 300); do
        record=$(find "$user_data" -name AccountInformation.uad 2>/dev/null | head -n 1 || true)
        if [ -n "$record" ] && [ "$(find "$user_data" -name AccountInformation.uad | wc -l)" -eq 1 ] &&
            ! cmp -s <(head -c 12 "$record") <(printf 'P\0l\0a\0y\0e\0r\0'); then
            break
        fi
        kill -0 "$pid" 2>/dev/null || fail "the game ended at the name box: $(cat "$folder/LOG.TXT")"
        sleep 0.1
    done
    stop_game "$pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status: $(tail -n 20 "$folder/LOG.TXT")"

    records=("$user_data"/USR*.TMP/AccountInformation.uad)
    [ ${#records[@]} -eq 1 ] || fail "run $run: ${#records[@]} profiles: ${records[*]}"
    # The name in UTF-16LE, zero units up to 128 bytes, current = 1, reserved = 0.
    expected=$work/expected-$run.uad
    {
        printf '%s' "$name" | iconv -f UTF-8 -t UTF-16LE
        head -c $((128 - 2 * ${#name})) /dev/zero
        printf '\1\0'
    } >"$expected"
    if ! cmp -s "$expected" "${records[0]}"; then
        kept=$(head -c 128 "${records[0]}" | iconv -f UTF-16LE -t UTF-8 | tr -d '\0')
        fail "typed \"$name\", the profile keeps \"$kept\""
    fi
done
echo "ok"
