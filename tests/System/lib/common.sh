# Shared set-up of the whole-program tests: called with the game binary and
# the source folder. Every test runs in a fresh temporary folder with its own
# user-data and runtime folders and SDL's dummy drivers.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

game=$(realpath "$1")
source_dir=$2
work=$(mktemp -d)
started_pids=()

cleanup() {
    for pid in "${started_pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
x_display=${DISPLAY:-}
unset DISPLAY WAYLAND_DISPLAY
# ImageMagick's worker threads only fight the game for a small machine's cores.
export MAGICK_THREAD_LIMIT=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_game FOLDER [ARGS...]: starts the game in FOLDER in the background; sets game_pid.
start_game() {
    local folder=$1
    shift
    mkdir -p "$folder"
    (cd "$folder" && exec "$game" "$@") &
    game_pid=$!
    started_pids+=("$game_pid")
}

# require_tools TOOL...: skips the test (exit 77) when a TOOL is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (tools/install-deps.sh installs it)"
            exit 77
        fi
    done
}

# wait_for_log FOLDER: waits until the game's log there holds its first line
# (written when the window is up).
wait_for_log() {
    local log=$1/LOG.TXT
    for _ in $(seq 600); do
        if [ -s "$log" ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "no log in $1 after 60 s"
}

# wait_for_log_line FOLDER TEXT SECONDS [PID]: false when the game's log
# there has no line holding TEXT after SECONDS, or once the game PID ended
# without it.
wait_for_log_line() {
    for _ in $(seq $(($3 * 10))); do
        grep -qF -- "$2" "$1/LOG.TXT" 2>/dev/null && return 0
        [ -z "${4:-}" ] || kill -0 "$4" 2>/dev/null || break
        sleep 0.1
    done
    grep -qF -- "$2" "$1/LOG.TXT" 2>/dev/null
}

# wait_for_exit PID [SECONDS [MESSAGE]]: waits (30 s by default) for the game
# PID to end, else fails with MESSAGE; sets game_status.
wait_for_exit() {
    local pid=$1
    for _ in $(seq $((${2:-30} * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "${3:-the game did not end}"
    game_status=0
    wait "$pid" || game_status=$?
}

# stop_game PID SIGNAL: sends SIGNAL and waits (30 s at most); sets game_status.
stop_game() {
    kill -"$2" "$1"
    wait_for_exit "$1" 30 "the game did not end on SIG$2"
}

# on_x_display: the game runs on the X server the script was started under
# ($DISPLAY before this file unset it), not on SDL's dummy driver. The X,
# D-Bus and GL libraries behind a real display keep memory past exit, which a
# sanitized build would report as leaks; our own leaks are checked by the
# tests on the dummy driver.
on_x_display() {
    [ -n "$x_display" ] || fail "not started under an X server"
    export DISPLAY=$x_display
    unset SDL_VIDEODRIVER
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
}

# find_game_window: the game's window, once it is mapped and stays (30 s at
# most). SDL may replace its first X window when the renderer starts, so an id
# counts only when two looks half a second apart agree and the window answers.
find_game_window() {
    local id previous=
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name '^Quillbeck$' 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ] && [ "$id" = "$previous" ] && xdotool getwindowgeometry "$id" >/dev/null 2>&1; then
            echo "$id"
            return 0
        fi
        previous=$id
        sleep 0.5
    done
    fail "no game window after 30 s"
}

# skip_to_main_menu FOLDER PID: plays the game PID started in FOLDER on
# $DISPLAY as a player does up to its main menu: splash cards and the intro
# movie skipped by a key, keys only until the loading screen so that none
# reaches the menu or the first start's name box. Fails when the game ends on
# the way or shows no main menu after 120 s.
skip_to_main_menu() {
    local log=$1/LOG.TXT pid=$2 _
    for _ in $(seq 600); do
        grep -q "MainMenuMode: entered" "$log" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its main menu: $(cat "$log" 2>/dev/null)"
        if [ -s "$log" ] && ! grep -q "LoadingMode: worker started" "$log"; then
            xdotool key space
        fi
        sleep 0.2
    done
    grep -q "MainMenuMode: entered" "$log" || fail "no main menu after 120 s: $(cat "$log")"
}

# run_screenshot_test PROGRAM FILTER: runs the gtest PROGRAM with FILTER in a real
# SDL window under Xvfb, with screenshots switched on; sets screenshot_output to
# the file holding what it printed. Skips the test (exit 0) without xvfb-run.
run_screenshot_test() {
    local tests=$1 filter=$2
    if ! command -v xvfb-run >/dev/null; then
        echo "skip: xvfb-run is missing"
        exit 0
    fi
    [ -x "$tests" ] || fail "no test program beside the game: $tests"
    # Mesa's GL driver leaks in modules it unloads again, which no suppression
    # can name: leaks are not checked here.
    export ASAN_OPTIONS=detect_leaks=0
    export QUILLBECK_SCREENSHOTS=1
    screenshot_output=$work/screenshots.txt
    # More tries, each on a new server, when the program could not reach the
    # X server that had just answered (seen on loaded machines); what each
    # failed try printed stays in the log.
    local status try
    for try in 1 2 3; do
        status=0
        xvfb_run '-screen 0 1024x768x24' env SDL_VIDEODRIVER=x11 timeout 100 "$tests" --gtest_filter="$filter" \
            >"$screenshot_output" 2>&1 || status=$?
        grep -q "x11 not available" "$screenshot_output" || break
        echo "try $try could not reach its X server:" >&2
        grep "xvfb_run:\|x11 not available" "$screenshot_output" >&2 || true
    done
    [ "$status" -eq 0 ] || fail "$filter failed ($status): $(tail -n 30 "$screenshot_output")"
    grep -q "\[  PASSED  \] 1 test" "$screenshot_output" ||
        fail "$filter did not run: $(tail -n 30 "$screenshot_output")"
}

# wait_for_named_profile USER_DATA FOLDER PID: waits (30 s) until the one
# profile record there holds a typed name in place of the automatic "Player";
# fails when the game in FOLDER ends first or no such record comes in time.
wait_for_named_profile() {
    local record
    for _ in $(seq 300); do
        record=$(find "$1" -name AccountInformation.uad 2>/dev/null | head -n 1 || true)
        if [ -n "$record" ] && [ "$(find "$1" -name AccountInformation.uad | wc -l)" -eq 1 ] &&
            ! cmp -s <(head -c 12 "$record") <(printf 'P\0l\0a\0y\0e\0r\0'); then
            return 0
        fi
        kill -0 "$3" 2>/dev/null || fail "the game ended at the name box: $(cat "$2/LOG.TXT")"
        sleep 0.1
    done
    fail "no profile with a typed name after 30 s ($(find "$1" -name AccountInformation.uad 2>/dev/null |
        wc -l) profile records in $1): $(tail -n 20 "$2/LOG.TXT")"
}

# expect_profile_name USER_DATA NAME: the only profile record there holds
# exactly NAME: UTF-16LE, zero units up to 128 bytes, current = 1, reserved = 0.
expect_profile_name() {
    local records=("$1"/USR*.TMP/AccountInformation.uad)
    [ ${#records[@]} -eq 1 ] || fail "${#records[@]} profiles: ${records[*]}"
    local expected units
    expected=$(mktemp -p "$work")
    units=$(printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | wc -c)
    {
        printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE
        head -c $((128 - units)) /dev/zero
        printf '\1\0'
    } >"$expected"
    if ! cmp -s "$expected" "${records[0]}"; then
        local kept
        kept=$(head -c 128 "${records[0]}" | iconv -f UTF-16LE -t UTF-8 | tr -d '\0')
        fail "typed \"$2\", the profile keeps \"$kept\""
    fi
}
