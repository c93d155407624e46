#!/usr/bin/env bash
# Builds every library the browser build links, for WebAssembly with Debian's emscripten, from
# Debian's source packages, into a cache outside the clone, and prints the prefix on the last
# line of its output. A prefix is kept under a key made of the libraries' source versions, the
# compiler's packages and this recipe's files, so it is reused as long as none of them changes,
# with no network.
#
#   JIGSAW_WEB_CACHE    the cache (default ${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web)
#   JIGSAW_WEB_REFRESH  set to 1 to refresh the source package lists first (new versions)
#   JOBS                parallel jobs (default: every core)
#
# A prefix is built in a folder of its own and renamed into place when complete, so a build
# that stops half-way leaves nothing that passes for a cache. Two builds at once take turns.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/deps.sh"
source "$here/emscripten.sh"
source "$here/debian_sources.sh"

cache="${JIGSAW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web}"
jobs="${JOBS:-$(nproc)}"
recipes="$here"
# In build order: each one finds those before it in the prefix.
libraries=(zlib libpng libjpeg libexif sqlite pugixml nlohmann_json freetype harfbuzz sdl2 sdl2_ttf
  sdl2_mixer icu)

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9

apt_setup "$cache/apt"
if [ "${JIGSAW_WEB_REFRESH:-0}" = 1 ] || ! apt_has_lists; then apt_update; fi

declare -A source_package version
for lib in "${libraries[@]}"; do
  source_package[$lib]="$(source "$here/libs/$lib.sh" && echo "$package")"
  version[$lib]="$(source_version "${source_package[$lib]}")"
done

manifest() {
  echo "recipe $(cd "$here" && cat libs.sh emscripten.sh debian_sources.sh libs/*.sh \
    freetype_modules.h icu_data_items.txt | sha256sum | cut -c1-16)"
  dpkg-query -W -f='${Package} ${Version}\n' emscripten clang-14 lld-14 binaryen
  for lib in "${libraries[@]}"; do echo "$lib ${source_package[$lib]} ${version[$lib]}"; done
}
key="$(manifest | sha256sum | cut -c1-16)"
final="$cache/$key"
if [ -d "$final" ]; then
  echo "$final"
  exit 0
fi

# Left by a build that was stopped (the lock says no other is running).
work="$cache/.build-$key"
# The build's logs stay beside the cache, for a look at how it went.
logs="$cache/logs/$key"
rm -rf "$work" "$logs"
mkdir -p "$work/sources" "$work/build" "$logs"
prefix="$work/prefix"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
# Optimised, and with the sources' paths in assertion messages made relative to the sources
# folder, which changes from key to key.
export CFLAGS="-O2 -ffile-prefix-map=$work/sources/=" CXXFLAGS="-O2 -ffile-prefix-map=$work/sources/="

# The lists may name versions the archive has since replaced: then they are refreshed once,
# and the key is made again.
declare -A unpacked
for lib in "${libraries[@]}"; do
  if ! unpacked[$lib]="$(fetch_source "${source_package[$lib]}" "${version[$lib]}" "$work/sources" \
    2>>"$logs/sources.log")"; then
    rm -rf "$work"
    if [ "${JIGSAW_WEB_REFRESH:-0}" = 1 ]; then
      echo "web: could not fetch ${source_package[$lib]} ${version[$lib]}" >&2
      exit 1
    fi
    exec 9>&-
    JIGSAW_WEB_REFRESH=1 exec "$0" "$@"
  fi
done

# cmake_configure ARGS: configures $source_dir for wasm into $build_dir, finding the libraries
# already in the prefix.
cmake_configure() {
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$web_emulator" "$@"
}
cmake_library() {
  cmake_configure "$@"
  cmake --build "$build_dir" -j "$jobs"
  cmake --install "$build_dir"
}

started=$SECONDS
for lib in "${libraries[@]}"; do
  build_dir="$work/build/$lib"
  log="$logs/$lib.log"
  mkdir -p "$build_dir"
  echo "web: building $lib (${source_package[$lib]} ${version[$lib]})" >&2
  lib_started=$SECONDS
  # Outside any condition, so that the recipe stops at its first failing command.
  set +e
  (
    set -euo pipefail
    source_dir="${unpacked[$lib]}"
    source "$here/libs/$lib.sh"
    build
  ) >"$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "web: building $lib failed; its log is $log" >&2
    exit 1
  fi
  echo "web: $lib took $((SECONDS - lib_started)) s" >&2
done

# What the game does not build with.
rm -rf "$prefix/share/doc" "$prefix/share/man" "$prefix/share/info"
# The prefix's own files name it where it is built; they name it where it will stay.
grep -rlIZ -- "$prefix" "$prefix" | xargs -0 -r sed -i "s|$prefix|$final|g"
manifest >"$prefix/manifest.txt"
mv "$prefix" "$final"
rm -rf "$work"
echo "web: the libraries took $((SECONDS - started)) s; $(du -sh "$final" | cut -f1) in $final" >&2
echo "$final"
