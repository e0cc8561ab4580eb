#!/usr/bin/env bash
# The short form of tools/crash-saves.sh: the game is killed with SIGKILL at
# random moments while it plays and saves, and every start finds each profile
# record and high-score table whole. 4 kills here (each start takes seconds
# under the sanitizers); the long run does 1000.
source "$(dirname "$0")/lib/common.sh"

soak=$(dirname "$game")/quillbeck_soak
[ -x "$soak" ] || { echo "no $soak: skipped"; exit 77; }
bash "$source_dir/tools/crash-saves.sh" --kills 4 --max-delay-ms 1000 --seed 33 \
    --binary "$soak" --folder "$work/crash" || fail "a save was cut by a kill"
echo "ok"
