#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests three times (plain, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and optimised as released), warnings as
# errors, and runs every test in each (with the sanitizers these include the random player and
# the kill test); then runs the fuzzers (built with clang, warnings as errors) for a minute
# each, and builds the web page and runs its browser tests in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for config in plain sanitize release; do
  dir=build-test-$config
  sanitize=OFF; [ "$config" = sanitize ] && sanitize=ON
  type=Debug; [ "$config" = release ] && type=Release
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=$type -DER_WERROR=ON -DER_SANITIZE=$sanitize -DER_TESTS=ON >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)")
done

echo "== fuzzers (clang, libFuzzer), a minute each side by side"
CC=clang CXX=clang++ cmake -S . -B build-test-fuzz -DCMAKE_BUILD_TYPE=Debug -DER_FUZZ=ON -DER_TESTS=OFF -DER_WERROR=ON >/dev/null
cmake --build build-test-fuzz -j"$(nproc)" --target fuzz_store fuzz_save_record fuzz_script fuzz_content fuzz_settings
tests/fuzz/run_fuzzers.sh build-test-fuzz "${ER_FUZZ_SECONDS:-60}"

echo "== web build and browser tests"
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --silent && npm test -- --test-reporter=tap)
