# A saved endless run continued into its shift on a real X server, for the
# tests of how the game ends mid-shift (SignalDuringShift.sh, LostDisplay.sh).
# Source it after common.sh. The X server's screen is 800 x 600, so that the
# full-screen scene stands on it pixel for pixel and a scene point is a
# screen point.

# The saved run: shift 3 of a Fashion run that has taken $1234 and keeps $56
# for goodies; its goodie places come from the level file when it continues.
saved_run_attributes='deptIndex="0" shiftNumber="2" totalDollars="1234" upgradeCash="56"'

# make_profile_with_saved_run: a first start on SDL's dummy driver makes the
# first profile ("Player") and ends; then the saved run is put in it. Sets
# profile to the profile's folder.
make_profile_with_saved_run() {
    local folder=$work/first-start
    SDL_VIDEODRIVER=dummy start_game "$folder"
    local pid=$game_pid
    profile=
    for _ in $(seq 600); do
        profile=$(find "$XDG_DATA_HOME/Zorb/Quillbeck" -maxdepth 2 -iname 'AccountInformation.uad' \
            -printf '%h\n' 2>/dev/null | head -n 1 || true)
        [ -n "$profile" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$profile" ] || fail "the first start made no profile: $(cat "$folder/LOG.TXT" 2>/dev/null)"
    # Signals end the game through its loop once the window is up.
    wait_for_log_line "$folder" "first screen queued" 60 "$pid" ||
        fail "the first start did not come up: $(cat "$folder/LOG.TXT")"
    stop_game "$pid" TERM
    [ "$game_status" -eq 0 ] || fail "the first start ended with $game_status"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<EndlessGame %s/>\n' "$saved_run_attributes" \
        >"$profile/EndlessSave.uad"
}

# The main menu's endless button, then Enter for the saved-run prompt's "Yes".
click_endless_and_yes() {
    xdotool mousemove 174 237 click 1
    sleep 1
    xdotool key Return
}

# repeat_until_logged FOLDER PID LINE WHERE NEVER COMMAND...: runs COMMAND once
# a second until the game's log shows LINE; fails (the game ended WHERE, or
# NEVER after 30 tries) otherwise.
repeat_until_logged() {
    local folder=$1 pid=$2 line=$3 where=$4 never=$5 _
    shift 5
    for _ in $(seq 30); do
        sleep 1
        "$@"
        wait_for_log_line "$folder" "$line" 1 "$pid" && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended $where: $(cat "$folder/LOG.TXT")"
    done
    fail "$never: $(cat "$folder/LOG.TXT")"
}

# continue_saved_run FOLDER [OUTPUT]: starts the game in FOLDER on $DISPLAY
# (what it prints going to the file OUTPUT when given) and plays
# as a player does up to the saved run's shift: splash cards and the intro
# movie skipped by a key, the main menu's endless button, "Yes" to the saved
# run (Enter), the shift intro's OK (Enter). Sets game_pid. Fails when the
# game ends on the way or the shift did not take the saved run (it removes the
# record when it starts).
continue_saved_run() {
    local folder=$1 log=$1/LOG.TXT
    # The screen's middle: the window under the pointer gets the keys.
    xdotool mousemove 400 300
    if [ -n "${2:-}" ]; then
        start_game "$folder" >"$2" 2>&1
    else
        start_game "$folder"
    fi
    local pid=$game_pid
    skip_to_main_menu "$folder" "$pid"
    # The menu slides in; the endless button's middle is at (174, 237). Its
    # prompt answers Enter with "Yes"; a click that came too early is
    # simply made again.
    repeat_until_logged "$folder" "$pid" "(Quillbeck::LoadSavedGameMode)" "in the main menu" \
        "the saved run was not continued" click_endless_and_yes
    xdotool mousemove 400 300
    repeat_until_logged "$folder" "$pid" "(Quillbeck::EndlessLevelIntroMode)" "at the shift intro" \
        "the shift intro stays" xdotool key Return
    [ ! -e "$profile/EndlessSave.uad" ] || fail "the shift started without taking the saved run"
    grep -q "EndlessGame:" "$log" && fail "the saved run was not read: $(grep "EndlessGame:" "$log")"
    # A few seconds of the shift.
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the shift: $(cat "$log")"
}

# expect_saved_run WHEN: the profile holds the run again, a whole document
# with the run's numbers and its goodie places.
expect_saved_run() {
    local save=$profile/EndlessSave.uad
    [ -s "$save" ] || fail "$1: the run was not saved (no $save)"
    python3 - "$save" "$saved_run_attributes" <<'EOF' || fail "$1: the saved run does not read back: $(cat "$save")"
import re
import sys
import xml.etree.ElementTree as tree

root = tree.parse(sys.argv[1]).getroot()
expected = dict(re.findall(r'(\w+)="([^"]*)"', sys.argv[2]))
found = {name: root.get(name) for name in expected}
if root.tag != "EndlessGame" or found != expected:
    sys.exit(f"{root.tag} {found}, expected EndlessGame {expected}")
if not root.findall("EndlessPowerupSlot/EndlessPowerup"):
    sys.exit("no goodie places")
EOF
}
