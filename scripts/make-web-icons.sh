#!/usr/bin/env bash
# Draws the page's home-screen icons from the game's own art: `scripts/make-web-icons.sh GAME OUT`
# runs GAME (the escape-room binary) headless to the moment the splash's door stands open on its
# key in the glow, and cuts the square around the door out of that frame at 192 and 512 pixels into OUT.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The splash holds its first frame for 5 s, then plays; 100 frames on, the door leaves are open
# and the title is not shown yet.
printf 'wait 6700\nscreenshot %s\n' "$work/splash.png" > "$work/icon.scn"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --script "$work/icon.scn" >"$work/run.log" ||
  { cat "$work/run.log"; exit 1; }

/usr/bin/python3 - "$work/splash.png" "$out" <<'PYTHON'
import sys
from PIL import Image

splash, out = sys.argv[1], sys.argv[2]
frame = Image.open(splash).convert("RGB")
# The door stands at (400, 215) on the 800 x 500 stage, its frame 192 x 326.
side = 400
square = frame.crop((400 - side // 2, 215 - side // 2, 400 + side // 2, 215 + side // 2))
for size in (192, 512):
    square.resize((size, size), Image.LANCZOS).save(f"{out}/icon-{size}.png", optimize=True)
PYTHON
