#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Calls apt-get only when something is missing, so a ready machine is left alone.
set -euo pipefail

packages=(
  build-essential cmake pkg-config libboost-dev libxml2-dev libxml++2.6-dev libexpat1-dev
  libpng-dev zlib1g-dev libjpeg-dev libsdl2-dev libfreetype-dev libvorbis-dev libmpg123-dev
  libsndfile1-dev libopenmpt-dev libcurl4-openssl-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth fonts-dejavu-core imagemagick sox libgl1-mesa-dri
  clang libclang-rt-14-dev libpixman-1-dev libsdl2-mixer-dev
  xdotool evilwm # the window test under Xvfb (tests/System/WindowUnderX.sh)
  x11-utils # xdpyinfo: the display tests check that their Xvfb answers
  x11-xkb-utils # setxkbmap, xkbcomp: the typed-name test sets and checks a US keymap
  python3-cairo python3-numpy vorbis-tools # the data tools (make data)
  libcairo2-dev # the movie player draws its frames with cairo
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
