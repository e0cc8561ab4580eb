#!/usr/bin/env bash
# The game's start-up and shutdown, read from its log:
# - the engine's first line, then the game's steps in their order, then on
#   SIGTERM the tutorial status saved and the engine's shutdown, exit code 0;
# - the data it writes at start-up: the five department high-score tables and
#   the profile's tutorial status;
# - the survey page at shutdown: a constants file asking for a file: URL opens
#   nothing and logs the refusal; an https URL is handed to the desktop's
#   opener as one argument, after the tutorial status was saved.
source "$(dirname "$0")/lib/common.sh"

# wait_for_line FOLDER LINE: waits (60 s at most) until the log holds LINE.
wait_for_line() {
    for _ in $(seq 600); do
        grep -qxF "$2" "$1/LOG.TXT" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no \"$2\" in the log after 60 s: $(cat "$1/LOG.TXT" 2>/dev/null)"
}

# in_order FOLDER PATTERN...: each extended regular expression matches a
# whole log line, later than the line of the one before.
in_order() {
    local log=$1/LOG.TXT previous=0 number
    shift
    for pattern in "$@"; do
        number=$(grep -nxE -- "$pattern" "$log" | head -n 1 | cut -d: -f1 || true)
        [ -n "$number" ] || fail "no line \"$pattern\" in the log: $(cat "$log")"
        [ "$number" -gt "$previous" ] || fail "\"$pattern\" (line $number) comes too early: $(cat "$log")"
        previous=$number
    done
}

run_until_term() {
    start_game "$1"
    wait_for_line "$1" "GameApplication: first screen queued"
    stop_game "$game_pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on SIGTERM"
    if grep -q "Unhandled" "$1/LOG.TXT"; then
        fail "error logged: $(cat "$1/LOG.TXT")"
    fi
}

folder=$work/start
run_until_term "$folder"
[ "$(head -n 1 "$folder/LOG.TXT")" = "Application - Zorb - Quillbeck - Version 1.1.0" ] ||
    fail "first log line: $(head -n 1 "$folder/LOG.TXT")"
in_order "$folder" \
    "Application - Zorb - Quillbeck - Version 1\.1\.0" \
    "Canvas2d: 800x600x32 - OK" \
    "GameApplication: constants read \(LAUNCH_SURVEY 0\)" \
    "GameApplication: resource factories spritetype, sound, randomsound registered" \
    "GameApplication: sound manager started( \(silent\))?" \
    "GameApplication: tutorial manager ready" \
    "GameApplication: text table loaded \([1-9][0-9]* texts\)" \
    "GameApplication: statistics reporter set up \(switched off\)" \
    "GameApplication: department high scores filled" \
    "GameApplication: first screen queued" \
    "GameApplication: tutorial status saved" \
    "Application: shut down"
grep -q "^Survey:" "$folder/LOG.TXT" && fail "a survey was asked for: $(cat "$folder/LOG.TXT")"
user_data=$XDG_DATA_HOME/Zorb/Quillbeck
for department in Fashion Toys Housewares Garden Luxury; do
    [ "$(grep -c '<score ' "$user_data/$department.uhst")" -eq 10 ] || fail "$department has no ten scores"
done
status=$(ls "$user_data"/USR*.TMP/TutorialEventStatus.uad 2>/dev/null || true)
[ -n "$status" ] || fail "no tutorial status was written"
[ "$(grep -c '<event ' "$status")" -eq 34 ] || fail "tutorial status: $(cat "$status")"

# The survey: the game reads constants.txt beside itself, so it runs from a
# folder of its own here, and a stand-in opener on PATH records its call.
exe=$work/exe
mkdir -p "$exe" "$work/bin"
cp "$game" "$exe/quillbeck"
ln -s "$(realpath "$source_dir/data")" "$exe/data"
game=$exe/quillbeck
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$#" "\$@" > "$work/opened.part" && mv "$work/opened.part" "$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

printf '[Constants]\nLAUNCH_SURVEY=1\nSURVEY_URL=file:///etc/passwd\n' >"$exe/constants.txt"
folder=$work/refused
run_until_term "$folder"
in_order "$folder" \
    "GameApplication: constants read \(LAUNCH_SURVEY 1\)" \
    "GameApplication: tutorial status saved" \
    "UrlLauncher: not opening \"file:///etc/passwd\".*" \
    "Application: shut down"
sleep 0.5
[ ! -e "$work/opened" ] || fail "the opener ran for a file: URL: $(cat "$work/opened")"

url='https://survey.example.com/q?a=1&b=$(touch${IFS}pwned)'
printf '[Constants]\nLAUNCH_SURVEY=1\nSURVEY_URL=%s\n' "$url" >"$exe/constants.txt"
folder=$work/survey
run_until_term "$folder"
in_order "$folder" \
    "GameApplication: tutorial status saved" \
    "Survey: LAUNCH_SURVEY is 1, opening SURVEY_URL" \
    "Application: shut down"
for _ in $(seq 100); do
    [ -e "$work/opened" ] && break
    sleep 0.1
done
[ "$(cat "$work/opened" 2>/dev/null)" = "$(printf '1\n%s' "$url")" ] ||
    fail "the opener got: $(cat "$work/opened" 2>/dev/null)"
[ ! -e "$folder/pwned" ] && [ ! -e "$exe/pwned" ] || fail "the URL ran a command"
echo "ok"
