# The whole scene on the screen: shared by SceneFitsBareScreen.sh (no window
# manager) and SceneFitsUnderWindowManager.sh. scene_fit_main WM GAME SOURCE runs
# the calling script again under a white-rooted Xvfb of 1280x800, 1024x768 and
# 1920x1080 (WM "evilwm" starts that window manager first, "none" nothing).
# In each, the first start of a new profile is full screen:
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
        local tool size status
        for tool in xvfb-run xdotool import convert compare $([ "$wm" = none ] || echo "$wm"); do
            if ! command -v "$tool" >/dev/null 2>&1; then
                echo "SKIP: $tool is not installed (tools/install-deps.sh installs it)"
                exit 77
            fi
        done
        source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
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
    local x_display=$DISPLAY size=$QUILLBECK_SCENE_FIT_SIZE
    source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
    export DISPLAY=$x_display
    unset SDL_VIDEODRIVER
    # The X, D-Bus and GL libraries keep memory past exit; see WindowUnderX.sh.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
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

    local folder=$work/first
    start_game "$folder"
    local pid=$game_pid
    wait_for_main_menu "$folder"
    local window
    window=$(find_game_window)

    # The first start: the main menu asks the new profile's name.
    expect_geometry "$window" 0,0 "${screen_w}x${screen_h}"
    settle first expect_scene_on_screen first
    xdotool type --delay 50 Tess
    crop_scene first "$scene_x" "$scene_y" "$scene_w" "$scene_h"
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
    settle again expect_full_scene again window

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

# The main menu is on the screen and has had a moment to draw (60 s at most).
wait_for_main_menu() {
    for _ in $(seq 600); do
        if grep -q "MainMenuMode: entered" "$1/LOG.TXT" 2>/dev/null; then
            sleep 2
            return 0
        fi
        sleep 0.1
    done
    fail "no main menu after 60 s: $(cat "$1/LOG.TXT" 2>/dev/null)"
}

# wait_for_log_line FOLDER TEXT SECONDS: false when the game's log there has
# no line holding TEXT after SECONDS.
wait_for_log_line() {
    for _ in $(seq $(($3 * 10))); do
        if grep -qF "$2" "$1/LOG.TXT" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The game's mapped window; see WindowUnderX.sh for why two looks must agree.
find_game_window() {
    local id previous=
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --name '^Quillbeck$' 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ] && [ "$id" = "$previous" ] && xdotool getwindowgeometry "$id" >/dev/null 2>&1; then
            echo "$id"
            return 0
        fi
        previous=$id
        sleep 0.5
    done
    fail "no game window after 30 s"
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

shoot() {
    import -window root "$shot_prefix-$1.png"
}

# settle NAME CHECK...: screenshots NAME and runs CHECK (a function that fails
# through fail) until it passes; after 90 s its last failure stands. The game
# draws the new mode when it gets to it, which on a busy machine has taken
# half a minute (each look takes seconds there too); whether that picture is
# right is what counts.
settle() {
    local name=$1
    shift
    local start=$SECONDS end=$((SECONDS + 90))
    while :; do
        shoot "$name"
        if ("$@") >/dev/null 2>&1; then
            [ "$SECONDS" -eq "$start" ] || echo "$size: $name right after $((SECONDS - start)) s"
            break
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            break
        fi
        sleep 1
    done
    "$@"
}

# The 800 x 600 window at X, Y shows the scene of the full screen before it.
expect_window_scene() {
    expect_white_outside "$1" "$2"
    crop_scene window "$1" "$2" 800 600
    same_scene full window
}

# expect_full_scene NAME EARLIER: the full screen shows the scene of EARLIER.
expect_full_scene() {
    expect_scene_on_screen "$1"
    crop_scene "$1" "$scene_x" "$scene_y" "$scene_w" "$scene_h"
    same_scene "$1" "$2"
}

# colour_at NAME X Y: the screenshot's colour there as "R,G,B" (0..255).
colour_at() {
    convert "$shot_prefix-$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

is_white() { [ "$1" = "255,255,255" ]; }
is_black() { [ "$1" = "0,0,0" ]; }

# The full screen: black bars beside the scene, the scene's corners drawn
# (neither the white root nor black), nothing white at the screen's edges.
expect_scene_on_screen() {
    local shot=$1 colour x y
    local left=$scene_x top=$scene_y right=$((scene_x + scene_w - 1)) bottom=$((scene_y + scene_h - 1))
    for point in "0 0" "$((screen_w - 1)) 0" "0 $((screen_h - 1))" "$((screen_w - 1)) $((screen_h - 1))" \
        "$((screen_w / 2)) 0" "0 $((screen_h / 2))"; do
        read -r x y <<<"$point"
        colour=$(colour_at "$shot" "$x" "$y")
        if is_white "$colour"; then
            fail "$shot: the root shows at ($x, $y); see $shot_prefix-$shot.png"
        fi
    done
    if [ "$left" -ge 4 ]; then
        for y in 0 $((screen_h / 2)) $((screen_h - 1)); do
            colour=$(colour_at "$shot" $((left / 2)) "$y")
            is_black "$colour" || fail "$shot: the left bar is $colour at y $y; see $shot_prefix-$shot.png"
            colour=$(colour_at "$shot" $((right + (screen_w - right) / 2)) "$y")
            is_black "$colour" || fail "$shot: the right bar is $colour at y $y; see $shot_prefix-$shot.png"
        done
    fi
    if [ "$top" -ge 4 ]; then
        for x in 0 $((screen_w / 2)) $((screen_w - 1)); do
            colour=$(colour_at "$shot" "$x" $((top / 2)))
            is_black "$colour" || fail "$shot: the top bar is $colour at x $x; see $shot_prefix-$shot.png"
            colour=$(colour_at "$shot" "$x" $((bottom + (screen_h - bottom) / 2)))
            is_black "$colour" || fail "$shot: the bottom bar is $colour at x $x; see $shot_prefix-$shot.png"
        done
    fi
}

# The 800 x 600 window: wholly on the screen, the white root beside it
# wherever there is room.
expect_white_outside() {
    local x=$1 y=$2 colour px py
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + 800)) -le "$screen_w" ] && [ $((y + 600)) -le "$screen_h" ] ||
        fail "the window at ($x, $y) is not wholly on the screen"
    for point in "$((x - 2)) $((y + 300))" "$((x + 802)) $((y + 300))" "$((x + 400)) $((y - 2))" \
        "$((x + 400)) $((y + 602))"; do
        read -r px py <<<"$point"
        if [ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ "$px" -lt "$screen_w" ] && [ "$py" -lt "$screen_h" ]; then
            colour=$(colour_at window "$px" "$py")
            is_white "$colour" || fail "window: ($px, $py) beside the window is $colour; see $shot_prefix-window.png"
        fi
    done
}

# crop_scene NAME X Y W H: the scene of the screenshot NAME, brought to 800 x 600.
crop_scene() {
    convert "$shot_prefix-$1.png" -crop "$4x$5+$2+$3" +repage -resize '800x600!' "$work/scene-$1.png"
}

# The difference of two scenes over the whole picture, blurred so that scaling
# does not count: 0 the same, 1 nothing alike.
scene_difference() {
    convert "$work/scene-$1.png" -resize 80x60 "$work/small-$1.png"
    convert "$work/scene-$2.png" -resize 80x60 "$work/small-$2.png"
    local measured
    # compare's status says whether the pictures differ; the number is what counts.
    measured=$(compare -metric RMSE "$work/small-$1.png" "$work/small-$2.png" null: 2>&1 || true)
    sed -n 's/.*(\(.*\)).*/\1/p' <<<"$measured"
}

# wait_for_other_scene NAME EARLIER [LOOKS]: screenshots NAME until its scene
# is not that of EARLIER any more and has settled (LOOKS x 2 s, 30 by default);
# false when it did not.
wait_for_other_scene() {
    local difference previous=
    for _ in $(seq "${3:-30}"); do
        sleep 2
        shoot "$1"
        crop_scene "$1" "$scene_x" "$scene_y" "$scene_w" "$scene_h"
        difference=$(scene_difference "$1" "$2")
        if awk -v d="$difference" 'BEGIN { exit !(d != "" && d > 0.06) }'; then
            # Two looks alike: whatever slid or faded in has arrived.
            if [ -n "$previous" ] && awk -v d="$(scene_difference "$1" settle)" 'BEGIN { exit !(d < 0.01) }'; then
                echo "$size: $1 and $2 differ by $difference"
                return 0
            fi
            previous=1
            cp "$work/scene-$1.png" "$work/scene-settle.png"
        fi
    done
    echo "$size: $1 still shows the scene of $2 (difference $difference); see $shot_prefix-$1.png" >&2
    return 1
}

same_scene() {
    local difference
    difference=$(scene_difference "$1" "$2")
    echo "$size: $1 and $2 differ by $difference"
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.04) }' ||
        fail "$1 and $2 show different scenes (difference $difference); see $shot_prefix-$1.png and -$2.png"
}

other_scene() {
    local difference
    difference=$(scene_difference "$1" "$2")
    echo "$size: $1 and $2 differ by $difference"
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d > 0.06) }' ||
        fail "$1 shows the scene of $2 (difference $difference); see $shot_prefix-$1.png"
}
