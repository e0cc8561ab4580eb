# Shared set-up of the whole-program tests: called with the game binary and
# the source folder. Every test runs in a fresh temporary folder with its own
# user-data and runtime folders and SDL's dummy drivers.
set -euo pipefail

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
unset DISPLAY WAYLAND_DISPLAY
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

# stop_game PID SIGNAL: sends SIGNAL and waits (30 s at most); sets game_status.
stop_game() {
    local pid=$1
    kill -"$2" "$pid"
    for _ in $(seq 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end on SIG$2"
    game_status=0
    wait "$pid" || game_status=$?
}
