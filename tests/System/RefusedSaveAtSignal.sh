#!/usr/bin/env bash
# A disk that refuses the endless run's save at SIGTERM (here a folder at the
# record's temporary name): the game still ends with exit code 0 after its
# shutdown ran, and the log names the file, the system's reason and that the
# run is not saved. Runs under its own Xvfb; skips (exit 77) when xvfb-run,
# xdotool or python3 is missing.
source "$(dirname "$0")/lib/common.sh"
if [ -z "${QUILLBECK_IN_XVFB:-}" ]; then
    require_tools xvfb-run xdotool python3
    status=0
    QUILLBECK_IN_XVFB=1 xvfb_run '-screen 0 800x600x24' bash "$0" "$@" || status=$?
    exit "$status"
fi
source "$(dirname "$0")/lib/endless-shift.sh"

make_profile_with_saved_run
on_x_display
folder=$work/refused
continue_saved_run "$folder"
mkdir "$profile/EndlessSave.uad.tmp"
stop_game "$game_pid" TERM
[ "$game_status" -eq 0 ] || fail "exit code $game_status: $(tail -n 20 "$folder/LOG.TXT")"
grep -qx "Application: shut down" "$folder/LOG.TXT" || fail "shutdown did not run"
line="XmlWriter: could not save \"$profile/EndlessSave.uad\" (Is a directory): the endless run is not saved"
grep -qxF "$line" "$folder/LOG.TXT" || fail "not logged: $line; the log: $(grep "EndlessSave" "$folder/LOG.TXT")"
[ ! -e "$profile/EndlessSave.uad" ] || fail "a run was saved: $(cat "$profile/EndlessSave.uad")"
echo "ok"
