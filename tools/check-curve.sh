#!/usr/bin/env bash
# The long check of the difficulty curve: the level bot plays every career
# level of data/ in a Release build of the tests and reports per level won or
# lost, the seconds played, when the cash goal fell and how many customers
# were still to come then, the dollars against the goals and the mistakes.
# Each level is played with several seeds (-s, default 3); a few minutes in
# all once the build is there. Stays out of ctest. Usage:
#   tools/check-curve.sh [-j jobs] [-s seeds] [-b build folder] [level prefix ...]
# e.g. tools/check-curve.sh -j 3 Toys Garden05. The report is written to
# <build folder>/artifacts/curve.txt; the exit status is 0 only when every
# level played was won with customers to spare.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=3
seeds=3
build="$root/build-curve"
while getopts "j:s:b:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    s) seeds=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-j jobs] [-s seeds] [-b build folder] [level prefix ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
prefixes=("$@")
[ ${#prefixes[@]} -gt 0 ] || prefixes=(Fashion Toys Housewares Garden Luxury)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLBECK_TESTS=ON -DQUILLBECK_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target test_game
build=$(cd "$build" && pwd) # the jobs below run from its tests folder

mkdir -p "$build/artifacts"
report="$build/artifacts/curve.txt"
parts="$build/artifacts/curve-parts"
rm -rf "$parts"
mkdir -p "$parts"

# One process per prefix, at most $jobs at a time.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pids=()
for prefix in "${prefixes[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 2; done
  (
    cd "$build/tests"
    QUILLBECK_CURVE_LEVELS="$prefix" QUILLBECK_CURVE_SEEDS="$seeds" QUILLBECK_CURVE_REPORT="$parts/$prefix.txt" \
      "$build/bin/test_game" --gtest_also_run_disabled_tests \
      --gtest_filter='CurveCheckTest.DISABLED_BotWinsEveryCareerLevelWithTimeToSpare' \
      >"$parts/$prefix.log" 2>&1
  ) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

# The report in career order, whatever order the jobs finished in.
: >"$report"
for prefix in "${prefixes[@]}"; do
  if [ -s "$parts/$prefix.txt" ]; then
    cat "$parts/$prefix.txt" >>"$report"
  else
    echo "$prefix: no result (see $parts/$prefix.log)" >>"$report"
    status=1
  fi
done
cat "$report"
won=$(grep -c ' won ' "$report" || true)
played=$(grep -c ' s  goal at ' "$report" || true)
echo "check-curve: $won of $played plays won ($seeds per level); report in $report"
exit $status
