#!/usr/bin/env bash
# The movies of data/movies are exactly what tools/make-movies.py writes.
# Skips (exit 77) without a python3 that has pycairo and numpy.
set -euo pipefail
source_dir=$2
python=""
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c "import cairo, numpy" 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "SKIP: no python3 with pycairo and numpy"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$source_dir/tools/make-movies.py" "$work" >/dev/null
written=$(cd "$work" && ls)
[ "$written" = "$(cd "$source_dir/data/movies" && ls)" ] || { echo "FAIL: the tool writes: $written"; exit 1; }
for movie in $written; do
    cmp "$work/$movie" "$source_dir/data/movies/$movie" || { echo "FAIL: $movie differs"; exit 1; }
done
echo "ok"
