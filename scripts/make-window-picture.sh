#!/usr/bin/env bash
# Pictures the desktop window on its menu, at a first start, under a virtual X server (Xvfb):
# the README's docs/window-menu.png. Runs in real time (about 12 s: the splash, then the menu).
# Usage: scripts/make-window-picture.sh [--docs] [OUT.png]
#   OUT.png  where to write it; default: window-menu.png in a new temporary folder
#   --docs   also copy it to docs/window-menu.png
# Needs the game built in build/ (or ER_GAME) and Xvfb (ER_WITH_XVFB=1 scripts/setup.sh).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
docs=0
if [ "${1:-}" = --docs ]; then docs=1; shift; fi
work=$(mktemp -d -t escape-room-window.XXXXXX)
out=${1:-$work/window-menu.png}
game=${ER_GAME:-$repo/build/src/app/escape-room}
[ -x "$game" ] || { echo "error: no game at $game (build it, or set ER_GAME)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "error: no Xvfb (ER_WITH_XVFB=1 scripts/setup.sh)" >&2; exit 1; }

width=1024 height=700
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
mkdir -p "$work/store"
SDL_AUDIODRIVER=dummy "$game" --store "$work/store" --quit-after 14000 >/dev/null 2>&1 &
game_pid=$!
sleep 11.5  # the splash plays for about ten seconds before the menu
python3 "$repo/scripts/grab-x-screen.py" "$out" $width $height
wait $game_pid
[ "$docs" = 1 ] && cp "$out" "$repo/docs/window-menu.png"
echo "picture in $out"
