#!/usr/bin/env bash
# The movies of data/movies are exactly what tools/make-movies.py writes.
# Skips (exit 77) without python3.
set -euo pipefail
source_dir=$2
if ! command -v python3 >/dev/null 2>&1; then
    echo "SKIP: python3 is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$source_dir/tools/make-movies.py" "$work" >/dev/null
written=$(cd "$work" && ls)
[ "$written" = "$(cd "$source_dir/data/movies" && ls)" ] || { echo "FAIL: the tool writes: $written"; exit 1; }
for movie in $written; do
    cmp "$work/$movie" "$source_dir/data/movies/$movie" || { echo "FAIL: $movie differs"; exit 1; }
done
echo "ok"
