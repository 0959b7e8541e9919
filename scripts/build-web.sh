#!/usr/bin/env bash
# Builds the game for the web browser into build-web/ (index.html and its files).
# Installs what is missing (emscripten, chromium), builds SDL2 and its libraries for wasm once
# from Debian's own source packages into build-web/deps/, then builds the game on them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
deps=$out/deps
prefix=$deps/prefix
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4

ER_WITH_WEB=1 scripts/setup.sh

# Emscripten's optimiser runs on node and takes its parsers from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Emscripten's own ports download; everything here comes from the prefix below.
export EMCC_SKIP_SANITY_CHECK=1

# The source packages come through a private apt configuration with deb-src entries for the
# archives this machine already uses, so the system's own apt sources stay untouched.
apt_dir=$deps/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache=$apt_dir/cache"
          -o "APT::Sandbox::User=root")

private_apt_sources() {
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : > "$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
  done
  apt-get "${apt_opts[@]}" update -qq
}

# Unpacks Debian's source package $1 (patches applied) into deps/src/$1 once.
fetch_source() {
  local package=$1 dir=$deps/src/$1
  [ -f "$dir/.unpacked" ] && return 0
  [ -f "$apt_dir/lists/.updated" ] || { private_apt_sources; touch "$apt_dir/lists/.updated"; }
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && apt-get "${apt_opts[@]}" source -qq "$package" >/dev/null)
  touch "$dir/.unpacked"
}

# The libraries and the game are optimised for size with link-time optimisation across both:
# the smallest wasm of those measured (README, "Loading fast").
opt_flags="-Os -flto"

# Builds the CMake project of source package $1 for wasm into the prefix, once for each set of
# options (extra C flags in $c_flags; $replace, PATH=FILE: the source's PATH replaced by FILE).
build_library() {
  local package=$1; shift
  local options
  options=$({ printf '%s\n' "$opt_flags ${c_flags:-}" "$@"
               if [ -n "${replace:-}" ]; then cat "${replace#*=}"; fi; } | md5sum | cut -c1-12)
  local stamp=$prefix/.built-$package@$options
  [ -f "$stamp" ] && return 0
  fetch_source "$package"
  local source
  source=$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  [ -n "${replace:-}" ] && cp "${replace#*=}" "$source/${replace%%=*}"
  echo "web: building $package for wasm"
  rm -rf "$deps/build/$package"
  emcmake cmake -S "$source" -B "$deps/build/$package" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS="$opt_flags ${c_flags:-}" -DCMAKE_CXX_FLAGS="$opt_flags" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$deps/build-$package.log" 2>&1 ||
    { tail -n 40 "$deps/build-$package.log"; return 1; }
  emmake make -C "$deps/build/$package" -j"$jobs" install >>"$deps/build-$package.log" 2>&1 ||
    { tail -n 40 "$deps/build-$package.log"; return 1; }
  rm -f "$prefix/.built-$package" "$prefix/.built-$package"@*
  touch "$stamp"
  rm -rf "$deps/build/$package" "$deps/src/$package"  # the prefix holds all that is needed
}

mkdir -p "$prefix/include"
# SDL without the subsystems a page does not use, and without its specialised blitters and YUV
# formats (SDL_LEAN_AND_MEAN): the game draws through the renderer and blits only text.
c_flags=-DSDL_LEAN_AND_MEAN=1 build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF
# FreeType with the modules of scripts/web-deps/ftmodule.h only.
replace="include/freetype/config/ftmodule.h=$root/scripts/web-deps/ftmodule.h" build_library freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF

# The system's include folder holds glibc headers that break emcc, so the header-only JSON
# library is copied into the prefix instead.
if [ ! -d "$prefix/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
fi

echo "web: building the game"
emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS="-flto" \
  -DCMAKE_C_FLAGS="-flto" -DER_TESTS=OFF -DER_WERROR=ON -DER_WASM_PREFIX="$prefix" -DER_WEB_OUTPUT_DIR="$out" >"$out/configure.log" 2>&1 ||
  { tail -n 40 "$out/configure.log"; exit 1; }
cmake --build "$out/cmake" --target escape-room-web -j"$jobs"

# The home-screen icons, drawn by the game itself run headless: ER_NATIVE_GAME names a native
# escape-room binary to use (./test.sh passes the one it built), or one is built here.
native=${ER_NATIVE_GAME:-}
if [ -z "$native" ]; then
  echo "web: building the game natively for its icons"
  { cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DER_TESTS=OFF &&
    cmake --build "$out/native" --target escape-room -j"$jobs"; } >"$out/native.log" 2>&1 ||
    { tail -n 40 "$out/native.log"; exit 1; }
  native=$out/native/src/app/escape-room
fi
scripts/make-web-icons.sh "$native" "$out"

# Last, over everything the folder holds now: the service worker that keeps it offline, and
# the compressed copies of its files.
node scripts/finish-web.mjs "$out"
echo "web: built $out/index.html"
