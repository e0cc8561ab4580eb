#!/usr/bin/env bash
# Runs every benchmark binary (bench_*) in the given folder, one after another.
set -eu
dir=${1:?usage: run-benchmarks.sh BIN_DIR}
found=0
for bench in "$dir"/bench_*; do
  [ -x "$bench" ] || continue
  found=1
  echo "== $(basename "$bench")"
  "$bench"
done
[ "$found" -eq 1 ] || { echo "run-benchmarks: no bench_* binaries in $dir" >&2; exit 1; }
