#!/usr/bin/env bash
# Runs every libFuzzer target in a folder for a fixed number of runs, each
# with its seed corpus (fuzz/corpus/<target>/). New inputs go to a scratch
# folder, so the seeds in the repository stay as they are; crash inputs are
# kept in <bin>/../fuzz-artifacts/.
#   tools/run-fuzzers.sh build-fuzz/bin 200000
set -euo pipefail

bin_dir=$(cd "${1:?usage: run-fuzzers.sh BIN_DIR [RUNS]}" && pwd)
runs=${2:-200000}
root=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$bin_dir/../fuzz-artifacts"
mkdir -p "$artifacts"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

shopt -s nullglob
fuzzers=("$bin_dir"/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz_* targets in $bin_dir" >&2
  exit 1
fi

failed=0
for fuzzer in "${fuzzers[@]}"; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  echo "run-fuzzers: $name, $runs runs"
  # Run from the scratch folder: the engine opens its log in the current folder.
  if (cd "$scratch" && "$fuzzer" -runs="$runs" -artifact_prefix="$artifacts/$name-" \
        -print_final_stats=1 "$corpus" "${seeds[@]}"); then
    echo "run-fuzzers: $name passed"
  else
    echo "run-fuzzers: $name FAILED (inputs in $artifacts)" >&2
    failed=1
  fi
done
exit $failed
