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
# and the milliseconds between their keys. The characters come as the X
# server's text, so capitals between small letters hold also at a key a
# millisecond.
names=("RoBiN HoO" "jIll rItTi" "QuIlL bEcK" "kIm LaNe")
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
    wait_for_named_profile "$user_data" "$folder" "$pid"
    stop_game "$pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status: $(tail -n 20 "$folder/LOG.TXT")"

    expect_profile_name "$user_data" "$name"
done
echo "ok"
