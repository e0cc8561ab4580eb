#!/usr/bin/env bash
# Started where no display answers (DISPLAY names no server, no Wayland) the
# game does not run on in an invisible window: it logs why and ends with
# exit code 1 (a clean end, no signal).
source "$(dirname "$0")/lib/common.sh"

# Where the machine has a graphics device, SDL may open it directly instead.
if [ -e /dev/dri ]; then
    echo "skip: this machine has /dev/dri"
    exit 77
fi
export LSAN_OPTIONS=suppressions=$(realpath "$source_dir")/tests/System/lib/x11-leaks.supp

folder=$work/no-display
mkdir -p "$folder"
status=0
(cd "$folder" && DISPLAY=:7919 timeout 60 env -u SDL_VIDEODRIVER "$game") || status=$?
[ "$status" -ne 124 ] || fail "the game ran on without a display"
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
grep -q "No display could be opened" "$folder/LOG.TXT" || fail "no display error: $(cat "$folder/LOG.TXT")"
echo "ok"
