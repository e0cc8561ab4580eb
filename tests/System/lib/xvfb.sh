# xvfb_run SERVER_ARGS COMMAND...: runs COMMAND under a fresh Xvfb started with
# SERVER_ARGS (e.g. '-screen 0 1024x768x24') and returns its status. Tries three
# display numbers while the server does not come up or does not answer: an X
# server this machine's /tmp knows nothing of (another container's) can hold
# the same number, and X clients reach it first.
xvfb_run() {
    local server_args=$1 status errors
    shift
    errors=$(mktemp)
    for _ in 1 2 3; do
        status=0
        # -noreset: by default the server resets when its last client (the
        # xdpyinfo below) leaves and reads its authority file again; a program
        # connecting in that moment is turned away.
        xvfb-run -a -n "$((100 + RANDOM % 800))" -s "$server_args -noreset" bash -c '
            if command -v xdpyinfo >/dev/null; then
                xdpyinfo >/dev/null 2>&1 || { echo "xvfb_run: no answer from $DISPLAY" >&2; exit 99; }
            fi
            status=0
            "$@" || status=$?
            # When the command failed, say whether the server and its
            # authority file were still there: it tells a failing program
            # from a server that went away.
            if [ "$status" -ne 0 ]; then
                [ -e "$XAUTHORITY" ] || echo "xvfb_run: the authority file $XAUTHORITY is gone" >&2
                if command -v xdpyinfo >/dev/null && ! xdpyinfo >/dev/null 2>&1; then
                    echo "xvfb_run: $DISPLAY no longer answers" >&2
                fi
            fi
            exit "$status"' xvfb_run "$@" 2>"$errors" || status=$?
        cat "$errors" >&2
        if [ "$status" -ne 99 ] && ! grep -q "Xvfb failed to start" "$errors"; then
            break
        fi
    done
    rm -f "$errors"
    return "$status"
}
