#!/usr/bin/env bash
# A first start in a fresh user folder runs the start-up screens on its own
# (splash cards, the commercial, the loading screen) and reaches the main
# menu without an error; SIGTERM then ends it cleanly.
source "$(dirname "$0")/lib/common.sh"

folder=$work/run
start_game "$folder"
wait_for_log "$folder"
for _ in $(seq 900); do
    grep -qxF "MainMenuMode: entered" "$folder/LOG.TXT" && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$folder/LOG.TXT")"
    sleep 0.1
done
grep -qxF "LoadingMode: worker started" "$folder/LOG.TXT" || fail "no loading screen: $(cat "$folder/LOG.TXT")"
grep -qxF "MainMenuMode: entered" "$folder/LOG.TXT" || fail "no main menu after 90 s: $(cat "$folder/LOG.TXT")"
stop_game "$game_pid" TERM
[ "$game_status" -eq 0 ] || fail "exit code $game_status on SIGTERM"
if grep -q "Unhandled\|not found\|rror" "$folder/LOG.TXT"; then
    fail "error logged: $(cat "$folder/LOG.TXT")"
fi
echo "ok"
