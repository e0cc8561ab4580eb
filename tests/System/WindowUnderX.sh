#!/usr/bin/env bash
# The game's window on a real (virtual) X display with a small window manager:
# - started without a stored display mode it covers the screen;
# - Alt+Enter switches to an 800 x 600 window and back, and the profile keeps
#   the mode for the next start;
# - the window manager's close request (what the close button sends) ends it
#   with exit code 0 after its shutdown ran;
# - started with /s it covers the screen, moving the mouse keeps it running
#   and a key press ends it.
# Skips (exit 77) when xvfb-run, xdotool, evilwm or ImageMagick is missing.
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"
if [ -z "${QUILLBECK_IN_XVFB:-}" ]; then
    require_tools xvfb-run xdotool evilwm import convert
    # -wr: a white root window, so the screen shows where the game window is not.
    status=0
    QUILLBECK_IN_XVFB=1 xvfb_run '-screen 0 1024x768x24 -wr' bash "$0" "$@" || status=$?
    exit "$status"
fi

on_x_display
# The game's log and the last screenshot are kept when a look fails.
artifacts=$(dirname "$(dirname "$game")")/artifacts
fail() {
    mkdir -p "$artifacts"
    cp "$work/screen.png" "$artifacts/WindowUnderX-screen.png" 2>/dev/null || true
    cp "${folder:-}/LOG.TXT" "$artifacts/WindowUnderX-LOG.TXT" 2>/dev/null || true
    echo "FAIL: $*" >&2
    exit 1
}

evilwm -fn fixed >/dev/null 2>&1 &
started_pids+=("$!")
disown "$!" # ended by the cleanup without a job notice
sleep 1

window_size() {
    { xdotool getwindowgeometry "$1" 2>/dev/null || true; } | sed -n 's/^ *Geometry: //p'
}

# wait_for_size WINDOW WxH: waits (10 s at most) until the window has that size.
wait_for_size() {
    local size=
    for _ in $(seq 100); do
        size=$(window_size "$1")
        [ "$size" = "$2" ] && return 0
        sleep 0.1
    done
    fail "window is $size, expected $2"
}

# pixel_is X Y white|game: waits (10 s at most) until the screen shows at
# (X, Y) the white root window, or the game (any other colour: the start-up
# screens draw pictures there); a frame may take a moment after a switch.
pixel_is() {
    local colour=
    for _ in $(seq 50); do
        import -window root "$work/screen.png"
        colour=$(convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:)
        case "$3:$colour" in
        white:white | white:gray\(255\) | white:srgb\(255,255,255\)) return 0 ;;
        white:*) ;;
        game:white | game:gray\(255\) | game:srgb\(255,255,255\)) ;;
        game:*) return 0 ;;
        esac
        sleep 0.2
    done
    fail "pixel ($1, $2) is $colour, expected $3; the window: $(xdotool getwindowgeometry "$window" 2>&1 | tr -s ' \n' ' ');" \
        "see $artifacts/WindowUnderX-screen.png and -LOG.TXT"
}

# record_is BYTES: the current profile's stored display mode, as hexadecimal
# bytes. The game writes it just after the switch, so a busy machine gets a
# few seconds.
record_is() {
    local record="" tries
    for tries in $(seq 50); do
        # Not there yet: ls fails, which under pipefail must not end the script.
        record=$(ls "$XDG_DATA_HOME"/Zorb/Quillbeck/USR*.TMP/Brantle_Window.uad 2>/dev/null | head -n 1 || true)
        [ -n "$record" ] && [ "$(od -An -tx1 "$record" | tr -d ' \n')" = "$1" ] && return 0
        sleep 0.1
    done
    [ -n "$record" ] || fail "no display mode was stored"
    fail "stored display mode is $(od -An -tx1 "$record")"
}

# close_game PID FOLDER: the window manager's close request; the game must end
# with 0 after its shutdown.
close_game() {
    # evilwm's "delete" asks the window to close the way a close button does.
    xdotool key ctrl+alt+Escape
    wait_for_exit "$1"
    [ "$game_status" -eq 0 ] || fail "exit code $game_status after the close request"
    grep -qx "Application: shut down" "$2/LOG.TXT" || fail "shutdown did not run: $(cat "$2/LOG.TXT")"
    if grep -q "Unhandled" "$2/LOG.TXT"; then
        fail "error logged: $(cat "$2/LOG.TXT")"
    fi
}

# start_with_window NAME SIZE [ARGS...]: starts the game in $work/NAME and
# waits for its window to have SIZE; sets folder, pid and window.
start_with_window() {
    folder=$work/$1
    local size=$2
    shift 2
    start_game "$folder" "$@"
    pid=$game_pid
    window=$(find_game_window)
    wait_for_size "$window" "$size"
}

xdotool mousemove 512 384

# The first start: the new profile has no display mode yet, so full screen.
start_with_window first 1024x768
pixel_is 5 5 game

xdotool key alt+Return
wait_for_size "$window" 800x600
pixel_is 5 5 white
pixel_is 512 384 game
record_is 00000000

xdotool key alt+Return
wait_for_size "$window" 1024x768
pixel_is 5 5 game
record_is 01000000
close_game "$pid" "$folder"
record_is 01000000

# The profile keeps the mode: full screen again; switched to a window, the
# next start opens the 800 x 600 window.
start_with_window second 1024x768
xdotool key alt+Return
wait_for_size "$window" 800x600
close_game "$pid" "$folder"

start_with_window third 800x600
pixel_is 5 5 white
pixel_is 512 384 game
close_game "$pid" "$folder"
record_is 00000000

# The screen saver.
start_with_window saver 1024x768 /s
saver=$pid
xdotool mousemove 100 100
sleep 1
xdotool mousemove 512 384
sleep 1
kill -0 "$saver" 2>/dev/null || fail "moving the mouse ended the screen saver"
xdotool key space
wait_for_exit "$saver"
[ "$game_status" -eq 0 ] || fail "screen saver ended with $game_status"
grep -qx "Application: shut down" "$folder/LOG.TXT" || fail "screen saver: shutdown did not run"
echo "ok"
