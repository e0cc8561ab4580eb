#!/usr/bin/env bash
# data/ is exactly what the data tools write: tools/make-data.sh runs them all
# into a copy, and every file that differs, is missing or is left over is named.
# Skips (exit 77) without a python3 that has pycairo and numpy, or without oggenc.
set -euo pipefail
source_dir=$(realpath "$2")
python=""
# Debian's first, as `make data` uses it.
for candidate in /usr/bin/python3 python3; do
    if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c "import cairo, numpy" 2>/dev/null; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "SKIP: no python3 with pycairo and numpy"
    exit 77
fi
if ! command -v oggenc >/dev/null 2>&1; then
    echo "SKIP: no oggenc"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Some tools patch their block into hand-written files, so they run over a copy;
# the folders the tools write whole start empty, so a file no tool writes any
# more shows up too.
cp -a "$source_dir/data" "$work/data"
rm -rf "$work/data/images" "$work/data/sounds" "$work/data/movies" "$work/data/levels"
# No bytecode caches in the source tree.
if ! PYTHON=$python PYTHONDONTWRITEBYTECODE=1 bash "$source_dir/tools/make-data.sh" "$work/data" >"$work/log" 2>&1; then
    tail -20 "$work/log"
    echo "FAIL: tools/make-data.sh failed"
    exit 1
fi
if ! diff -rq "$source_dir/data" "$work/data" >"$work/diff"; then
    sed -e "s|$source_dir/data|data|g" -e "s|$work/data|tools' output|g" "$work/diff"
    echo "FAIL: data/ is not what the tools write (make data rewrites it)"
    exit 1
fi
echo "ok"
