#!/usr/bin/env bash
# A first start with an empty user-data folder creates the profile "Player":
# one owner-only folder "USR<hex>.TMP" holding its account record (the name in
# UTF-16LE and the current flag set) and nothing else but the tutorial status
# the game saves at shutdown. A second start finds it again.
source "$(dirname "$0")/lib/common.sh"

user_data=$XDG_DATA_HOME/Zorb/Quillbeck
expected=$work/expected.uad
# "Player" in UTF-16LE, zero units up to 128 bytes, current = 1, reserved = 0.
{
    printf 'P\0l\0a\0y\0e\0r\0'
    head -c 116 /dev/zero
    printf '\1\0'
} > "$expected"

for run in first second; do
    folder=$work/$run
    start_game "$folder"
    wait_for_log "$folder"
    stop_game "$game_pid" TERM
    [ "$game_status" -eq 0 ] || fail "exit code $game_status on the $run start"

    profiles=("$user_data"/USR*.TMP)
    [ ${#profiles[@]} -eq 1 ] || fail "$run start: ${#profiles[@]} profile folders: ${profiles[*]}"
    profile=${profiles[0]}
    [[ $(basename "$profile") =~ ^USR[0-9A-F]{1,4}\.TMP$ ]] || fail "profile folder name $(basename "$profile")"
    [ "$(stat -c %a "$profile")" = 700 ] || fail "profile folder mode $(stat -c %a "$profile")"
    [ "$(ls -A "$profile" | tr '\n' ' ')" = "AccountInformation.uad TutorialEventStatus.uad " ] ||
        fail "profile holds: $(ls -A "$profile")"
    cmp "$expected" "$profile/AccountInformation.uad" || fail "$run start: account record differs"
    [ "$run" = first ] && first_profile=$profile
    [ "$profile" = "$first_profile" ] || fail "the second start made another profile"
done
echo "ok"
