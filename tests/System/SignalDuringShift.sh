#!/usr/bin/env bash
# A desktop that logs out sends SIGTERM; Ctrl+C in a terminal SIGINT, Ctrl+\
# SIGQUIT, and closing the terminal SIGHUP. On a profile with a saved endless
# run, the game continued into its shift ends on SIGTERM with exit code 0
# after its shutdown ran, and the run is saved again, whole. Each next start
# continues that save (the game reads it back) and ends on SIGINT, SIGHUP and
# SIGQUIT the same way. Runs under its own Xvfb; skips (exit 77)
# when xvfb-run, xdotool or python3 is missing.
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
for signal in TERM INT HUP QUIT; do
    folder=$work/shift-$signal
    continue_saved_run "$folder"
    stop_game "$game_pid" "$signal"
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on SIG$signal: $(tail -n 20 "$folder/LOG.TXT")"
    grep -qx "Application: shut down" "$folder/LOG.TXT" || fail "shutdown did not run on SIG$signal"
    expect_saved_run "SIG$signal"
    if grep -q "Unhandled\|not saved" "$folder/LOG.TXT"; then
        fail "error logged on SIG$signal: $(grep "Unhandled\|not saved" "$folder/LOG.TXT")"
    fi
done
echo "ok"
