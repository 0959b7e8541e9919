#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer), warnings as errors, and runs every test;
# then builds the web page and runs its browser tests in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for config in plain sanitize; do
  dir=build-test-$config
  sanitize=OFF; [ "$config" = sanitize ] && sanitize=ON
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DER_WERROR=ON -DER_SANITIZE=$sanitize -DER_TESTS=ON >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)")
done

echo "== web build and browser tests"
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --silent && npm test -- --test-reporter=tap)
