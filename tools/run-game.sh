#!/usr/bin/env bash
# Starts the game; without a display it runs under Xvfb, or else SDL's dummy driver.
set -eu
game=$(realpath "$1")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
elif command -v xvfb-run >/dev/null 2>&1; then
  echo "run-game: no display found, starting the game under xvfb-run (nothing will be visible)"
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$game"
else
  echo "run-game: no display found, starting the game with SDL's dummy video driver"
  SDL_VIDEODRIVER=dummy exec "$game"
fi
