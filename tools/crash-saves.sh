#!/usr/bin/env bash
# Crash run: the game plays and saves (a save through the game's own save
# paths every step) and is killed with SIGKILL at a random moment, 1000 times.
# Every start first reads each profile record and high-score table whole (the
# old or the new one, never a cut file) and then checks that the game's own
# start set nothing aside; a final start checks the last kill.
#
#   tools/crash-saves.sh [--kills 1000] [--max-delay-ms 3000] [--seed N]
#                        [--binary PATH] [--folder DIR]
#
# The binary defaults to build-release/bin/quillbeck_soak (built, Release,
# on every run). The saves go to --folder (default: a new folder under
# build-release, on disk so that the syncs take real time); kept on failure.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
kills=1000
max_delay_ms=3000
seed=$(date +%s)
binary=""
folder=""
while [ $# -gt 0 ]; do
    case $1 in
    --kills) kills=$2; shift 2 ;;
    --max-delay-ms) max_delay_ms=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --folder) folder=$2; shift 2 ;;
    *) echo "usage: $0 [--kills N] [--max-delay-ms MS] [--seed N] [--binary PATH] [--folder DIR]" >&2; exit 2 ;;
    esac
done

if [ -z "$binary" ]; then
    binary=$source_dir/build-release/bin/quillbeck_soak
    # Built on every run (a no-op when nothing changed), so it plays the tree's code.
    [ -f "$source_dir/build-release/CMakeCache.txt" ] ||
        cmake -S "$source_dir" -B "$source_dir/build-release" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$source_dir/build-release" -j "${JOBS:-3}" --target quillbeck_soak
fi
binary=$(realpath "$binary")
if [ -z "$folder" ]; then
    mkdir -p "$source_dir/build-release"
    folder=$(mktemp -d "$source_dir/build-release/crash-saves-XXXXXX")
fi
mkdir -p "$folder"
folder=$(realpath "$folder")
run_log=$folder/run.log
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
# The single-instance lock of the game lives here.
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
RANDOM=$((seed % 32768))
echo "crash-saves: $kills kills, saves in $folder, seed $seed"

fail() {
    echo "crash-saves: FAIL $*"
    echo "--- the run's output:"
    tail -40 "$run_log"
    exit 1
}

# wait_for LINE PID: until the run printed LINE; false when it ended first.
wait_for() {
    for _ in $(seq 2400); do
        grep -q "$1" "$run_log" 2>/dev/null && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.05
    done
    fail "no \"$1\" after two minutes"
}

start_run() {
    (cd "$folder" && exec "$binary" --check --dummy-display --user-data "$folder/home" "$@") >"$run_log" 2>&1 &
    pid=$!
}

# The run's end when it was not killed: 3 is a record that is not whole.
ended() {
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 3 ] && fail "after $1 kills a record or table is not whole"
    fail "the run ended by itself (status $status) after $1 kills"
}

during_start=0
for kill_number in $(seq "$kills"); do
    start_run --stress-saves --seed $((seed + kill_number)) --minutes 30
    # One kill in five lands in the game's own start, the rest in play.
    if [ $((RANDOM % 5)) -eq 0 ]; then
        wait_for "soak: checked" "$pid" || ended $((kill_number - 1))
        during_start=$((during_start + 1))
    else
        wait_for "soak: started" "$pid" || ended $((kill_number - 1))
    fi
    delay_ms=$(((RANDOM * 32768 + RANDOM) % (max_delay_ms + 1)))
    sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -0 "$pid" 2>/dev/null || ended $((kill_number - 1))
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    if [ $((kill_number % 50)) -eq 0 ] || [ "$kill_number" -eq "$kills" ]; then
        echo "crash-saves: $kill_number kills ($during_start in the start); $(grep 'soak: checked' "$run_log" | tail -1 | sed 's/^soak: //')"
    fi
done

# The last kill's files, read by one more start that plays a moment and closes.
start_run --minutes 0.02
status=0
wait "$pid" || status=$?
[ "$status" -eq 3 ] && fail "after $kills kills a record or table is not whole"
grep -q "soak: done" "$run_log" || fail "the last start did not finish (status $status)"
echo "crash-saves: $(grep 'soak: checked' "$run_log" | tail -1 | sed 's/^soak: //'); the last start: $(grep 'soak: done' "$run_log" | sed 's/^soak: done: //')"
echo "crash-saves: ok, $kills kills, every record and table whole after each"
