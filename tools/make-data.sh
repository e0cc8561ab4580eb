#!/usr/bin/env bash
# Runs every data tool into FOLDER (data/ or a copy of it): the one list of what
# writes data/, used by `make data` and by tests/System/DataMatchesGenerators.sh.
# Some tools patch their block into files other tools or hands wrote (the
# department resource groups, text.xml), so FOLDER starts as a copy of data/;
# and the order matters: the badges draw the endless icons, for one.
# Needs Debian's python3 (python3-cairo, python3-numpy; PYTHON overrides it)
# and oggenc (vorbis-tools).
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
data=$1
tools=$(cd "$(dirname "$0")" && pwd)
python=${PYTHON:-/usr/bin/python3}

run() {
    "$python" "$tools/$1.py" "$2"
}

run make-start-images "$data/images"
run make-movies "$data/movies"
run make-game-images "$data"
run make-fonts "$data"
run make-sounds "$data"
run make-levels "$data"
run make-goods-images "$data"
run make-conveyer-images "$data"
run make-conveyer-sounds "$data"
run make-dialog-images "$data"
run make-dialog-sounds "$data"
run make-endless-images "$data"
run make-endless-sounds "$data"
run make-hud-images "$data"
run make-hud-sounds "$data"
run make-menu-images "$data"
run make-customer-images "$data"
run make-customer-sounds "$data"
run make-mainmenu-images "$data"
run make-menu-sounds "$data"
run make-clock-mistake-images "$data"
run make-clock-mistake-sounds "$data"
run make-owner-images "$data"
run make-owner-sounds "$data"
run make-badge-images "$data"
run make-map-images "$data"
run make-checkout-images "$data"
run make-checkout-sounds "$data"
# Level layout: the store decorations of each department.
run make-decoration-images "$data"
# Goodie boxes and storage.
run make-goodie-images "$data"
run make-goodie-sounds "$data"
run make-helper-images "$data"
# Belt stopper: its goodie box per belt orientation and its buttons.
run make-beltstopper-images "$data"
# Adverts: the ad signs, placards, flying icons and box labels.
run make-ad-images "$data"
