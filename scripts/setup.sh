#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core clang libclang-rt-14-dev)
[ "${ER_WITH_XVFB:-0}" = 1 ] && packages+=(xvfb xauth)
# The web build (scripts/build-web.sh) and its browser tests.
[ "${ER_WITH_WEB:-0}" = 1 ] && packages+=(emscripten chromium dpkg-dev fonttools python3-pil)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "error: these Debian packages are missing and this user cannot install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root with: apt-get install ${missing[*]}" >&2
  exit 1
fi
if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; }; then
  echo "error: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
