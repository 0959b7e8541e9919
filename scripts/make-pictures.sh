#!/usr/bin/env bash
# Pictures the game headless: every screen, scene, close-up and the states a player meets
# (tests/scenarios/art/every_screen.scn, into OUT/art/), and the README's picture of scene
# "main" (tests/scenarios/readme_screenshot.scn, into OUT/scene-main.png); with the picture tests
# built (build-test-plain/, or ER_PICTURE_TESTS), also the contact sheet of the 66 bar icons
# beside the things as they lie in the scenes (OUT/item-contact-sheet.png).
# Usage: scripts/make-pictures.sh [--docs] [OUT]
#   OUT     the folder to write into (made if missing); default: a new temporary folder
#   --docs  also copy the README's picture into docs/scene-main.png
# Needs the game built in build/ (./run.sh or cmake), or ER_GAME set to the executable.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
docs=0
if [ "${1:-}" = --docs ]; then docs=1; shift; fi
out=${1:-$(mktemp -d -t escape-room-pictures.XXXXXX)}
game=${ER_GAME:-$repo/build/src/app/escape-room}
[ -x "$game" ] || { echo "error: no game at $game (build it, or set ER_GAME)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for script in art/every_screen readme_screenshot; do
  (cd "$out" && "$game" --headless --script "$repo/tests/scenarios/$script.scn" >/dev/null)
done
tests=${ER_PICTURE_TESTS:-$repo/build-test-plain/tests/pictures/picture_tests}
if [ -x "$tests" ]; then
  (cd "$out" && "$tests" --gtest_filter='ItemPictures.*' >/dev/null)
fi
[ "$docs" = 1 ] && cp "$out/scene-main.png" "$repo/docs/scene-main.png"
echo "pictures in $out"
