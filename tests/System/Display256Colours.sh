#!/usr/bin/env bash
# On a desktop of 256 colours the game cannot run: it logs the error, shows
# it in a message box and ends with exit code 1 (a clean end, no signal). Needs xvfb-run; skipped
# cleanly without it.
source "$(dirname "$0")/lib/common.sh"

if ! command -v xvfb-run >/dev/null; then
    echo "skip: xvfb-run is missing"
    exit 0
fi
export LSAN_OPTIONS=suppressions=$(realpath "$source_dir")/tests/System/lib/x11-leaks.supp

folder=$work/colours
mkdir -p "$folder"
cat > "$work/run.sh" <<SCRIPT
cd "$folder"
"$game" &
pid=\$!
# Where the desktop can show the message box, press its button.
if command -v xdotool >/dev/null; then
    for _ in \$(seq 200); do
        kill -0 \$pid 2>/dev/null || break
        if window=\$(xdotool search --name "Brantle 2DEngine Library" 2>/dev/null | head -n 1) && [ -n "\$window" ]; then
            echo shown > "$work/box-shown"
            xdotool windowactivate --sync "\$window" key Return 2>/dev/null || xdotool windowclose "\$window"
        fi
        sleep 0.1
    done
fi
wait \$pid
SCRIPT
log=$folder/LOG.TXT
# A second try when the game could not reach the X server that had just
# answered (seen on loaded machines).
for _ in 1 2; do
    rm -f "$log" "$work/box-shown"
    status=0
    xvfb_run '-screen 0 1024x768x8' timeout 60 env -u SDL_VIDEODRIVER bash "$work/run.sh" || status=$?
    grep -q "No display could be opened" "$log" || break
done
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
grep -q "Screen is in 256 color or less mode." "$log" || fail "no display error: $(cat "$log")"
grep -q "This application cannot be run in 256 color mode." "$log" || fail "no 256-colour error: $(cat "$log")"
# The box was either shown on the screen or, where the desktop refused it, written to the log.
[ -e "$work/box-shown" ] || grep -q "Message box: Brantle 2DEngine Library" "$log" || fail "no message box"
echo "ok"
