#!/usr/bin/env bash
# A data error that ends the game ends it cleanly: the report first (the
# message box, or its stderr and log line without a display), then the
# shutdown of a normal end, no signal (no crash, also under the sanitizers)
# and exit code 1. Each case runs the real game over a copy of data/ with one
# file damaged:
# - the main menu's screen group missing, met after the start-up screens, on
#   the dummy video driver;
# - a progression naming an unknown department, and one cut in half, met when
#   Career is clicked in the main menu: under Xvfb with xdotool, where the
#   message box is a real window, answered with Return.
# The Xvfb cases are skipped (exit 77 after the others passed) when xvfb-run,
# xdotool or ImageMagick is missing.
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"
[ -z "${QUILLBECK_IN_XVFB:-}" ] || on_x_display

# The game beside a data folder of links to the real files, so that one file
# can be replaced.
exe=$work/exe
mkdir -p "$exe"
cp "$game" "$exe/quillbeck"
cp -rs "$(realpath "$source_dir/data")" "$exe/data"
game=$exe/quillbeck

# damage FILE cut|missing|SED-SCRIPT: replaces data/FILE by a damaged copy.
damage() {
    local real
    real=$(realpath "$source_dir/data/$1")
    rm -f "$exe/data/$1"
    case "$2" in
    cut) head -c "$(($(stat -c %s "$real") / 2))" "$real" >"$exe/data/$1" ;;
    missing) ;;
    *) sed "$2" "$real" >"$exe/data/$1" ;;
    esac
}

# check_clean_end FOLDER MESSAGE: exit code 1, no signal, the report naming
# the error in the log, then the shutdown of a normal end after it.
check_clean_end() {
    # (A grep that finds nothing must not end the script under pipefail:
    # the checks below say what is missing.)
    local log=$1/LOG.TXT report shutdown box
    [ "$game_status" -eq 1 ] || fail "exit code $game_status (a signal when above 128): $(cat "$log")"
    report=$(grep -nxF "Unhandled Exception!" "$log" | head -n 1 | cut -d: -f1 || true)
    [ -n "$report" ] || fail "no report in the log: $(cat "$log")"
    grep -qF -- "$2" "$log" || fail "the log does not name \"$2\": $(cat "$log")"
    shutdown=$(grep -nxF "Application: shut down" "$log" | head -n 1 | cut -d: -f1 || true)
    [ -n "$shutdown" ] && [ "$shutdown" -gt "$report" ] || fail "no shutdown after the report: $(cat "$log")"
    box=$(grep -nF "Message box: Brantle 2DEngine Library" "$log" | head -n 1 | cut -d: -f1 || true)
    [ -z "$box" ] || [ "$box" -lt "$shutdown" ] || fail "the message box came after the shutdown: $(cat "$log")"
    grep -q "AddressSanitizer\|runtime error:" "$1/stderr" && fail "sanitizer report: $(cat "$1/stderr")"
    return 0
}

if [ -z "${QUILLBECK_IN_XVFB:-}" ]; then
    folder=$work/menu
    mkdir -p "$folder"
    damage MainMenu.xml missing
    (cd "$folder" && exec "$game" 2>"$folder/stderr") &
    game_pid=$!
    started_pids+=("$game_pid")
    wait_for_exit "$game_pid" 240 "the game did not end after the error"
    check_clean_end "$folder" 'The screen'"'"'s resource group "MainMenu.xml" was not found.'
    ln -sf "$(realpath "$source_dir/data/MainMenu.xml")" "$exe/data/MainMenu.xml"
    grep -qF "Unhandled Exception" "$folder/stderr" || fail "no report on stderr: $(cat "$folder/stderr")"

    # The Career cases; a skip for a missing tool comes after the case above passed.
    require_tools xvfb-run xdotool import convert
    status=0
    # The screen is the game's size, so full screen puts game and screen
    # coordinates together.
    QUILLBECK_IN_XVFB=1 xvfb_run '-screen 0 800x600x24' bash "$0" "$@" || status=$?
    exit "$status"
fi

# A profile from an earlier start, so that no name is asked for.
profile=$XDG_DATA_HOME/Zorb/Quillbeck/USR1.TMP
mkdir -p -m 700 "$profile"
{
    printf 'P\0l\0a\0y\0e\0r\0'
    head -c 116 /dev/zero
    printf '\1\0'
} >"$profile/AccountInformation.uad"

# The Career button (MainMenu.xml: 240 x 68 at 54, 136) and the colour of its
# normal image 20 pixels in, where the settled main menu shows it.
career_x=174
career_y=170
career_colour=$(convert "$source_dir/data/images/MainMenu/MainMenuCareerModeNormal.png" \
    -format "%[pixel:p{20,20}]" info: | sed 's/^srgba\?(\([0-9]*,[0-9]*,[0-9]*\).*/\1/')

# menu_settled: the Career button stands in its place (the menu slides in).
menu_settled() {
    local colour pattern="^srgba?\\($career_colour[,)]"
    import -window root "$work/screen.png" 2>/dev/null || return 1
    colour=$(convert "$work/screen.png" -format "%[pixel:p{74,156}]" info: 2>/dev/null)
    [[ $colour =~ $pattern ]]
}

# career_error NAME MESSAGE: starts the game, skips to the main menu, clicks
# Career, answers the message box and checks the end.
career_error() {
    local folder=$work/$1 box= settled=0
    mkdir -p "$folder"
    # The pointer leaves Career, where the case before clicked: moved before
    # the window is up, SDL may still place the first click where it rested.
    xdotool mousemove 790 300
    (cd "$folder" && exec "$game" 2>"$folder/stderr") &
    game_pid=$!
    started_pids+=("$game_pid")
    # Clicks on the bare store front skip the splash cards and the intro movie.
    for _ in $(seq 600); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$folder/LOG.TXT")"
        # Twice in a row: a button sliding past does not count.
        if menu_settled; then
            settled=$((settled + 1))
            [ "$settled" -ge 2 ] && break
        else
            settled=0
            xdotool mousemove 790 300 click 1 2>/dev/null || true
        fi
        sleep 0.4
    done
    [ "$settled" -ge 2 ] || fail "no main menu after 240 s"
    for _ in $(seq 30); do
        xdotool mousemove "$career_x" "$career_y" click 1
        wait_for_log_line "$folder" "Unhandled Exception!" 2 && break
    done
    # 240 s at most: a sanitized start on a busy machine is slow.
    wait_for_log_line "$folder" "Unhandled Exception!" 240 "$game_pid" ||
        fail "no report in the log: $(cat "$folder/LOG.TXT" 2>/dev/null)"
    # The box comes first: while it is up the game waits, not yet shut down.
    # (Where SDL cannot show it, its text goes to stderr and the log.)
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name '^Brantle 2DEngine Library$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.2
    done
    if [ -n "$box" ]; then
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its message box was answered"
        grep -qxF "Application: shut down" "$folder/LOG.TXT" && fail "shut down before the message box was answered"
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
    fi
    wait_for_exit "$game_pid" 240 "the game did not end after the error"
    check_clean_end "$folder" "$2"
}

damage LevelProgression.xml 's/name="Toys"/name="Bakery"/'
career_error department 'Error reading file "LevelProgression.xml" (line 17): invalid department name'
damage LevelProgression.xml cut
career_error cut 'Error reading file "LevelProgression.xml"'
echo "ok"
