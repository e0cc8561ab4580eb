# The whole scene on the screen: shared by SceneFitsBareScreen.sh (no window
# manager) and SceneFitsUnderWindowManager.sh. scene_fit_main WM GAME SOURCE runs
# the calling script again under a white-rooted Xvfb of 1280x800, 1024x768 and
# 1920x1080 (WM "evilwm" starts that window manager first, "none" nothing).
# In each, the first start of a new profile (its splash cards and intro movie
# skipped by a key, as a player may) is full screen:
# - the window covers the screen, the 800 x 600 scene is scaled as large as
#   fits, centred, black bars beside it, none of the white root showing, both
#   with the new profile's name question and after it;
# - Alt+Enter gives the 800 x 600 window, wholly on the screen, with the same
#   scene; Alt+Enter again the full screen with it;
# - a click on the main menu's Credits button, where the player sees it, opens
#   the credits screen.
# Screenshots and the game's log go to <build>/artifacts/SceneFit-WM-WxH-*. Skips (exit 77)
# when xvfb-run, xdotool, ImageMagick or the window manager is missing.

scene_fit_main() {
    local wm=$1
    shift
    if [ -z "${QUILLBECK_SCENE_FIT_SIZE:-}" ]; then
        local size status
        source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
        require_tools xvfb-run xdotool import convert compare $([ "$wm" = none ] || echo "$wm")
        for size in 1280x800 1024x768 1920x1080; do
            status=0
            QUILLBECK_SCENE_FIT_SIZE=$size xvfb_run "-screen 0 ${size}x24 -wr" bash "$0" "$@" || status=$?
            [ "$status" -eq 0 ] || exit "$status"
        done
        echo "ok"
        exit 0
    fi
    scene_fit_on_screen "$wm" "$@"
}

scene_fit_on_screen() {
    local wm=$1
    shift
    local size=$QUILLBECK_SCENE_FIT_SIZE
    source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
    on_x_display
    artifacts=$(dirname "$(dirname "$game")")/artifacts
    mkdir -p "$artifacts"
    shot_prefix=$artifacts/SceneFit-$wm-$size
    screen_w=${size%x*}
    screen_h=${size#*x}
    # The game's log is kept beside the screenshots when a look fails.
    fail() {
        cp "$work/first/LOG.TXT" "$shot_prefix-LOG.TXT" 2>/dev/null || true
        echo "FAIL: $*" >&2
        exit 1
    }

    if [ "$wm" != none ]; then
        "$wm" >/dev/null 2>&1 &
        started_pids+=("$!")
        disown "$!"
        sleep 1
    fi
    # The screen's middle: inside the window in both modes (without a window
    # manager the keys go to the window under the pointer) and on no button.
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2))

    # Where the scene must be: scaled by the smaller ratio, centred.
    read -r scene_x scene_y scene_w scene_h < <(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN {
        s = w / 800; if (h / 600 < s) s = h / 600
        sw = int(800 * s); sh = int(600 * s)
        print int((w - sw) / 2), int((h - sh) / 2), sw, sh }')
    mapfile -t full_points < <(full_screen_points)

    local folder=$work/first
    start_game "$folder"
    local pid=$game_pid
    wait_for_main_menu "$folder"
    local window
    window=$(find_game_window)

    # The first start: the main menu asks the new profile's name.
    expect_geometry "$window" 0,0 "${screen_w}x${screen_h}"
    settle first expect_full_screen first
    xdotool type --delay 50 Tess
    # Enter answers it. Only once the question is gone (the log says so; a
    # picture that differs may be the menu still sliding in) may Alt+Enter
    # come: the new profile's display mode, full screen, is applied when the
    # answer is taken. A busy machine has been seen to lose the key, so it is
    # pressed again while the question stays.
    local try
    for try in 1 2 3; do
        xdotool key Return
        if wait_for_log_line "$folder" "(Quillbeck::NewAccountMode)" 20; then
            break
        fi
        [ "$try" -lt 3 ] || fail "the name question stays after Enter"
    done
    wait_for_other_scene full first || fail "the menu did not settle after the name question"
    expect_scene_on_screen full

    xdotool key alt+Return
    expect_geometry "$window" "" 800x600
    local wx wy
    read -r wx wy < <(window_position "$window")
    settle window expect_window_scene "$wx" "$wy"

    xdotool key alt+Return
    expect_geometry "$window" 0,0 "${screen_w}x${screen_h}"
    settle again expect_full_screen again window

    # The Credits button's middle, in scene pixels (54 + 240 / 2, 449 + 46 / 2).
    xdotool mousemove "$(scene_to_screen_x 174)" "$(scene_to_screen_y 472)" click 1
    wait_for_other_scene credits again || fail "the click on Credits did not open the credits"
    expect_scene_on_screen credits

    stop_game "$pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on SIGTERM"
    if grep -q "Unhandled" "$folder/LOG.TXT"; then
        fail "error logged: $(cat "$folder/LOG.TXT")"
    fi
    cp "$folder/LOG.TXT" "$shot_prefix-LOG.TXT"
    echo "ok: $wm $size"
}

# Where a point of the scene shows on the full screen.
scene_to_screen_x() { awk -v x="$scene_x" -v w="$scene_w" -v p="$1" 'BEGIN { print int(x + p * w / 800) }'; }
scene_to_screen_y() { awk -v y="$scene_y" -v h="$scene_h" -v p="$1" 'BEGIN { print int(y + p * h / 600) }'; }

# wait_for_main_menu FOLDER: waits (120 s at most) until the main menu is on
# the screen and has had a moment to draw. Until the loading screen starts, a
# key skips each splash card and the intro movie, as a player may; none comes
# after it, where it would type into the name question.
wait_for_main_menu() {
    local log=$1/LOG.TXT
    for _ in $(seq 400); do
        if grep -q "MainMenuMode: entered" "$log" 2>/dev/null; then
            sleep 2
            return 0
        fi
        if [ -s "$log" ] && ! grep -q "LoadingMode: worker started" "$log"; then
            xdotool key space
        fi
        sleep 0.2
    done
    fail "no main menu after 120 s: $(cat "$log" 2>/dev/null)"
}

window_position() {
    { xdotool getwindowgeometry "$1" 2>/dev/null || true; } |
        sed -n 's/^ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}

# expect_geometry WINDOW POSITION SIZE: waits (10 s at most) until the window
# has that size and, unless POSITION is empty, that top-left corner.
expect_geometry() {
    local geometry=
    for _ in $(seq 100); do
        geometry=$({ xdotool getwindowgeometry "$1" 2>/dev/null || true; } | tr -s ' \n' ' ')
        if [[ "$geometry" == *"Geometry: $3 "* ]] && { [ -z "$2" ] || [[ "$geometry" == *"Position: $2 "* ]]; }; then
            return 0
        fi
        sleep 0.1
    done
    fail "window is $geometry, expected ${2:+$2 }$3"
}

# look NAME X Y W H [POINT...]: screenshots the screen as NAME and, in one
# ImageMagick call, keeps the part at X, Y of W x H (a scene) scaled down to
# 80 x 60, blurred so that scaling does not count, and the colours of the
# POINTs ("WHAT X Y"), each as a line "WHAT X Y R,G,B" (0..255).
look() {
    local name=$1 crop="$4x$5+$2+$3" format= point what x y
    shift 5
    for point in "$@"; do
        read -r what x y <<<"$point"
        format+="$what $x $y %[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]\n"
    done
    import -window root "$shot_prefix-$name.png"
    convert "$shot_prefix-$name.png" -print "$format" -crop "$crop" +repage -resize '80x60!' \
        "$work/small-$name.png" >"$work/colours-$name"
}

# The points of the full screen to look at: its corners and two edge middles,
# where the white root must not show, and where the bars are 4 pixels or
# wider, three points along the middle of each, which must be black.
full_screen_points() {
    local right=$((scene_x + scene_w - 1)) bottom=$((scene_y + scene_h - 1)) i
    local xs=(0 $((screen_w / 2)) $((screen_w - 1))) ys=(0 $((screen_h / 2)) $((screen_h - 1)))
    printf '%s\n' "edge 0 0" "edge ${xs[2]} 0" "edge 0 ${ys[2]}" "edge ${xs[2]} ${ys[2]}" "edge ${xs[1]} 0" \
        "edge 0 ${ys[1]}"
    for i in 0 1 2; do
        [ "$scene_x" -lt 4 ] ||
            printf '%s\n' "left $((scene_x / 2)) ${ys[i]}" "right $((right + (screen_w - right) / 2)) ${ys[i]}"
        [ "$scene_y" -lt 4 ] ||
            printf '%s\n' "top ${xs[i]} $((scene_y / 2))" "bottom ${xs[i]} $((bottom + (screen_h - bottom) / 2))"
    done
}

# look_full NAME: looks at the full screen, its scene and its points.
look_full() {
    look "$1" "$scene_x" "$scene_y" "$scene_w" "$scene_h" "${full_points[@]}"
}

# settle NAME CHECK...: runs CHECK (a function that looks at the screen as
# NAME and fails through fail) until it passes; after 90 s its last failure
# stands. The game draws the new mode when it gets to it, which on a busy
# machine has taken half a minute (each look takes seconds there too); whether
# that picture is right is what counts.
settle() {
    local name=$1 output
    shift
    local start=$SECONDS end=$((SECONDS + 90))
    while [ "$SECONDS" -lt "$end" ]; do
        if output=$("$@" 2>&1); then
            [ "$SECONDS" -eq "$start" ] || echo "$size: $name right after $((SECONDS - start)) s"
            [ -z "$output" ] || echo "$output"
            return 0
        fi
        sleep 1
    done
    "$@"
}

# expect_full_screen NAME [EARLIER]: the full screen shows the whole scene
# letterboxed (and that of EARLIER).
expect_full_screen() {
    look_full "$1"
    expect_scene_on_screen "$1"
    [ -z "${2:-}" ] || same_scene "$1" "$2"
}

# expect_window_scene X Y: the 800 x 600 window at X, Y, wholly on the screen
# with the white root beside it wherever there is room, shows the scene of the
# full screen before it.
expect_window_scene() {
    local x=$1 y=$2 point px py points=()
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + 800)) -le "$screen_w" ] && [ $((y + 600)) -le "$screen_h" ] ||
        fail "the window at ($x, $y) is not wholly on the screen"
    for point in "$((x - 2)) $((y + 300))" "$((x + 802)) $((y + 300))" "$((x + 400)) $((y - 2))" \
        "$((x + 400)) $((y + 602))"; do
        read -r px py <<<"$point"
        if [ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ "$px" -lt "$screen_w" ] && [ "$py" -lt "$screen_h" ]; then
            points+=("beside $px $py")
        fi
    done
    look window "$x" "$y" 800 600 "${points[@]}"
    expect_colours window
    same_scene full window
}

is_white() { [ "$1" = "255,255,255" ]; }
is_black() { [ "$1" = "0,0,0" ]; }

# expect_colours NAME: each point of the look NAME has its colour: the edges
# of the full screen not the white root, the bars black, beside the window
# the white root.
expect_colours() {
    local what x y colour
    while read -r what x y colour; do
        case $what in
        edge) ! is_white "$colour" || fail "$1: the root shows at ($x, $y); see $shot_prefix-$1.png" ;;
        beside) is_white "$colour" || fail "$1: ($x, $y) beside the window is $colour; see $shot_prefix-$1.png" ;;
        *) is_black "$colour" || fail "$1: the $what bar is $colour at ($x, $y); see $shot_prefix-$1.png" ;;
        esac
    done <"$work/colours-$1"
}

# expect_scene_on_screen NAME: the last look NAME of the full screen shows
# black bars beside the scene, nothing white at the screen's edges.
expect_scene_on_screen() {
    [ "$(wc -l <"$work/colours-$1")" -eq "${#full_points[@]}" ] || fail "$1: not a look at the full screen"
    expect_colours "$1"
}

# The difference of the scenes of two looks: 0 the same, 1 nothing alike.
scene_difference() {
    local measured
    # compare's status says whether the pictures differ; the number is what counts.
    measured=$(compare -metric RMSE "$work/small-$1.png" "$work/small-$2.png" null: 2>&1 || true)
    sed -n 's/.*(\(.*\)).*/\1/p' <<<"$measured"
}

# wait_for_other_scene NAME EARLIER [LOOKS]: looks at the full screen as NAME
# every 2 s until its scene is not that of EARLIER any more and has settled
# (two looks alike; LOOKS of them at most, 30 by default); false when it did not.
wait_for_other_scene() {
    local difference previous= started left
    for _ in $(seq "${3:-30}"); do
        started=${EPOCHREALTIME/./}
        look_full "$1"
        difference=$(scene_difference "$1" "$2")
        if awk -v d="$difference" 'BEGIN { exit !(d != "" && d > 0.06) }'; then
            # Two looks alike: whatever slid or faded in has arrived.
            if [ -n "$previous" ] && awk -v d="$(scene_difference "$1" settle)" 'BEGIN { exit !(d < 0.01) }'; then
                echo "$size: $1 and $2 differ by $difference"
                return 0
            fi
            previous=1
            cp "$work/small-$1.png" "$work/small-settle.png"
        fi
        left=$((started + 2000000 - ${EPOCHREALTIME/./}))
        [ "$left" -le 0 ] || sleep "$((left / 1000000)).$(printf '%06d' $((left % 1000000)))"
    done
    echo "$size: $1 still shows the scene of $2 (difference $difference); see $shot_prefix-$1.png" >&2
    return 1
}

# same_scene NAME EARLIER: the looks show the same scene.
same_scene() {
    local difference
    difference=$(scene_difference "$1" "$2")
    echo "$size: $1 and $2 differ by $difference"
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.04) }' ||
        fail "$1 and $2 show different scenes (difference $difference); see $shot_prefix-$1.png and -$2.png"
}
