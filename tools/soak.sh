#!/usr/bin/env bash
# Soak: the level bot plays the real game (career and endless, new profiles
# again and again) under Xvfb with the real renderer for an hour, and the
# process's memory is read every minute from /proc/<pid>/status. Fails when
# the game logged an error line, a screen got stuck, or memory grew after the
# first 20 minutes, over at most the last 40 (the second half of a run shorter
# than 40 minutes).
#
#   tools/soak.sh [--minutes 60] [--sample-seconds 60] [--window MINUTES]
#                 [--tolerance-kb KB] [--binary PATH] [--out DIR] [--keep-pixels]
#
# The binary defaults to build-release/bin/quillbeck_soak, built (Release) on
# every run. The output folder (default build-release/soak-<time>) keeps
# soak.log (the player's lines), memory.tsv and the saves. Its status lines
# give the heap and the bytes held per kind of resource; --keep-pixels makes
# pictures keep their decoded pixels beside their textures once decoded, to compare.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
minutes=60
sample=60
window=""
tolerance_kb=""
binary=""
out=""
extra=()
while [ $# -gt 0 ]; do
    case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --sample-seconds) sample=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    --tolerance-kb) tolerance_kb=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --keep-pixels) extra+=(--keep-pixels); shift ;;
    *) echo "usage: $0 [--minutes M] [--sample-seconds S] [--window MIN] [--tolerance-kb KB] [--binary PATH] [--out DIR] [--keep-pixels]" >&2; exit 2 ;;
    esac
done

command -v xvfb-run >/dev/null || { echo "soak: xvfb-run is missing (tools/install-deps.sh)" >&2; exit 2; }
if [ -z "$binary" ]; then
    binary=$source_dir/build-release/bin/quillbeck_soak
    # Built on every run (a no-op when nothing changed), so it plays the tree's code.
    [ -f "$source_dir/build-release/CMakeCache.txt" ] ||
        cmake -S "$source_dir" -B "$source_dir/build-release" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$source_dir/build-release" -j "${JOBS:-3}" --target quillbeck_soak
fi
binary=$(realpath "$binary")
[ -n "$out" ] || out=$source_dir/build-release/soak-$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
out=$(realpath "$out")
# Memory must be flat after the first 20 minutes, over at most the last 40;
# a run shorter than 40 minutes judges its second half.
if [ -z "$window" ]; then
    window=$(awk -v m="$minutes" 'BEGIN { w = m - 20; if (w < m / 2) w = m / 2; if (w > 40) w = 40; print w }')
fi

log=$out/soak.log
pidfile=$out/soak.pid
memory=$out/memory.tsv
rm -f "$pidfile"
printf 'seconds\tVmRSS_kB\tVmHWM_kB\n' >"$memory"

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
(cd "$out" && exec xvfb-run -a -s '-screen 0 1024x768x24' \
    bash -c '"$0" "$@" & echo $! >"'"$pidfile"'"; wait $!' \
    "$binary" --minutes "$minutes" --user-data "$out/user-data" --seed "${SOAK_SEED:-1}" --report-seconds 30 ${extra[@]+"${extra[@]}"}) >"$log" 2>&1 &
runner=$!
for _ in $(seq 600); do
    [ -s "$pidfile" ] && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
done
[ -s "$pidfile" ] || { cat "$log"; echo "soak: FAIL the player did not start" >&2; exit 1; }
pid=$(cat "$pidfile")
echo "soak: $minutes min, pid $pid, output in $out"

read_status() {
    awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { hwm = $2 } END { if (rss != "") print rss "\t" hwm }' \
        "/proc/$pid/status" 2>/dev/null || true
}
start=$(date +%s)
next=$((start + sample))
while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    now=$(date +%s)
    if [ "$now" -ge "$next" ]; then
        next=$((next + sample))
        values=$(read_status)
        [ -n "$values" ] || continue
        printf '%s\t%s\n' $((now - start)) "$values" >>"$memory"
        echo "soak: minute $(((now - start) / 60)): $(awk -F'\t' '{ printf "VmRSS %.1f MB, peak (VmHWM) %.1f MB", $1 / 1024, $2 / 1024 }' <<<"$values"); $(grep '^soak: [0-9]* s:' "$log" | tail -1 | sed 's/^soak: [0-9]* s: //')"
    fi
done
status=0
wait "$runner" || status=$?

echo "soak: the player ended with status $status: $(grep '^soak: done' "$log" | tail -1 | sed 's/^soak: done: //')"
failed=0
errors=$(grep -c 'ERROR\|DAMAGED' "$log" || true)
if [ "$errors" -gt 0 ]; then
    echo "soak: FAIL $errors error lines:"
    grep 'ERROR\|DAMAGED' "$log" | head -20
    failed=1
fi
[ "$status" -eq 0 ] || failed=1

# Growth: the peak at the window's start against the peak at the end, and the
# mean resident size of the window's first and last quarter.
verdict=$(awk -F'\t' -v window="$window" -v tol="$tolerance_kb" '
    NR > 1 { t[n] = $1; rss[n] = $2; hwm[n] = $3; n++ }
    END {
        if (n < 2) { print "few\t" n; exit }
        from = t[n - 1] - window * 60
        first = -1
        for (i = 0; i < n; i++) if (t[i] >= from) { first = i; break }
        if (first < 0 || first >= n - 1) first = 0
        count = n - first
        q = int(count / 4); if (q < 1) q = 1
        a = 0; b = 0
        for (i = first; i < first + q; i++) a += rss[i]
        for (i = n - q; i < n; i++) b += rss[i]
        a /= q; b /= q
        limit = tol != "" ? tol : hwm[n - 1] * 0.02
        if (limit < 4096 && tol == "") limit = 4096
        grew = (hwm[n - 1] - hwm[first] > limit) || (b - a > limit)
        printf "%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", grew ? "grew" : "flat", t[first], hwm[first], hwm[n - 1], a, b, limit, count
    }' "$memory")
IFS=$'\t' read -r kind from hwm_from hwm_end rss_from rss_end limit samples <<<"$verdict"
if [ "$kind" = few ]; then
    echo "soak: only $from memory samples: no verdict on growth (run longer than two samples)"
else
    echo "soak: memory over the last $((($(tail -1 "$memory" | cut -f1) - from) / 60)) min ($samples samples): peak $((hwm_from / 1024)) -> $((hwm_end / 1024)) MB, mean resident $((rss_from / 1024)) -> $((rss_end / 1024)) MB (limit +$((limit / 1024)) MB): $kind"
    [ "$kind" = flat ] || failed=1
fi
if [ "$failed" -ne 0 ]; then
    echo "soak: FAIL (log: $log)"
    exit 1
fi
echo "soak: ok"
