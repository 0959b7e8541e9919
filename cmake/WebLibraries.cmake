# The libraries of the web build: static wasm archives built by scripts/build-web.sh into
# ER_WASM_PREFIX, under the names the desktop build gets from pkg-config and find_package.
# They are linked by path: emcc's -lSDL2_ttf would pick emscripten's own download-only port.
set(ER_WASM_PREFIX "" CACHE PATH "Prefix holding SDL2 and its libraries built for wasm")
if(NOT EXISTS "${ER_WASM_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ER_WASM_PREFIX must hold the wasm libraries; build with scripts/build-web.sh")
endif()

# Emscripten's own SDL stays out. C++ exceptions are used by the content loader and the store:
# WebAssembly's own exceptions, because emulated ones send every call that may throw through
# JavaScript, which made the start-up several times slower.
add_compile_options(-sUSE_SDL=0 -fwasm-exceptions)
add_link_options(-sUSE_SDL=0 -fwasm-exceptions)

function(er_wasm_library name archive)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ER_WASM_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ER_WASM_PREFIX}/lib/${archive};${ARGN}")
endfunction()

er_wasm_library(PkgConfig::SDL2 libSDL2.a)
er_wasm_library(PkgConfig::SDL2_TTF libSDL2_ttf.a "${ER_WASM_PREFIX}/lib/libfreetype.a"
                PkgConfig::SDL2)
er_wasm_library(PkgConfig::SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2)

# Header-only; copied into the prefix because the system's include folder breaks emcc.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ER_WASM_PREFIX}/include")

set(ER_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web page and its files go")
