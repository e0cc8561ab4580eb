#!/usr/bin/env bash
# A name typed on a German keyboard layout is the name kept: on a fresh
# profile the first screen's name box gets "Jörg Straße" typed through the X
# server's German keymap (ö and ß on their own keys), Enter takes it, and the
# profile record holds exactly that name (UTF-16LE). The main menu that then
# shows the name is not checked here (NewAccountModeTest checks what the
# screens draw); its screenshot is kept for a person to look at, as
# artifacts/TypedNameOnGermanLayout.png beside the game's bin folder. Runs
# under its own Xvfb; skips (exit 77) when xvfb-run, xdotool, the XKB tools or
# ImageMagick's import are missing.
source "$(dirname "$0")/lib/common.sh"
if [ -z "${QUILLBECK_IN_XVFB:-}" ]; then
    require_tools xvfb-run xdotool setxkbmap xkbcomp import
    status=0
    QUILLBECK_IN_XVFB=1 xvfb_run '-screen 0 800x600x24' bash "$0" "$@" || status=$?
    exit "$status"
fi

on_x_display
name="Jörg Straße"
screenshot=$(dirname "$game")/../artifacts/TypedNameOnGermanLayout.png
mkdir -p "$(dirname "$screenshot")"
rm -f "$screenshot"
user_data=$XDG_DATA_HOME/Zorb/Quillbeck
folder=$work/run
# The server keeps its keymap while clients come and go (-noreset).
setxkbmap -layout de
xkbcomp -xkb "$DISPLAY" - 2>/dev/null | tr -d ' \n' | grep -qE 'key<AC10>\{[^}]*symbols\[Group1\]=\[odiaeresis,' ||
    fail "the X server's keymap has no ö on the key right of L"
xdotool mousemove 400 300
start_game "$folder"
pid=$game_pid
skip_to_main_menu "$folder" "$pid"
xdotool type --delay 50 "$name"
xdotool key Return

wait_for_named_profile "$user_data" "$folder" "$pid"
# The name box slides out; the menu then shows the name (looked at, not checked).
sleep 3
import -window root "$screenshot" || fail "no screenshot"
stop_game "$pid" TERM
[ "$game_status" -eq 0 ] || fail "exit code $game_status: $(tail -n 20 "$folder/LOG.TXT")"

expect_profile_name "$user_data" "$name"
echo "ok: screenshot $screenshot"
