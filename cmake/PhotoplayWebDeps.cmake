# The browser build's libraries: the static ones tools/build-web builds from Debian's source
# packages into PHOTOPLAY_WEB_PREFIX, found through the pkg-config files and cmake packages
# installed there, never the desktop's.
set(PHOTOPLAY_WEB_PREFIX "" CACHE PATH "Where tools/build-web installed the browser's libraries")
if(NOT EXISTS "${PHOTOPLAY_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR
    "PHOTOPLAY_WEB_PREFIX (\"${PHOTOPLAY_WEB_PREFIX}\") holds no browser libraries: run tools/build-web")
endif()

list(PREPEND CMAKE_FIND_ROOT_PATH "${PHOTOPLAY_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${PHOTOPLAY_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${PHOTOPLAY_WEB_PREFIX}/lib/pkgconfig:${PHOTOPLAY_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Static libraries: each module brings the libraries it is built on (SDL2_ttf needs freetype,
# freetype needs zlib).
set(PKG_CONFIG_ARGN --static)

# Header-only libraries without a cmake package or pkg-config file (tweeny) are included from
# the prefix.
include_directories(SYSTEM "${PHOTOPLAY_WEB_PREFIX}/include")

# No threads in the page: the worker queue runs its jobs between frames. Targets that name
# Threads::Threads link nothing extra.
add_library(Threads::Threads INTERFACE IMPORTED)

# A malformed stored record is reported through a caught parse exception, so exceptions must
# be caught in the browser too (emscripten only aborts on them by default). Compiling and
# linking must agree on it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's built-in SDL 1.2 (headers on the default include path, a JavaScript version at
# link time) must stay out of the way of the SDL2 built from source.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

# Tests and benchmarks run on the desktop; the page is tested in a browser from there.
set(PHOTOPLAY_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(PHOTOPLAY_BUILD_BENCH OFF CACHE BOOL "" FORCE)
