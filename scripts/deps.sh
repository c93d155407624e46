#!/usr/bin/env bash
# Installs the Debian packages the game builds with, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev libicu-dev libpng-dev
  libjpeg-dev libexif-dev libstb-dev libvorbis-dev libfontconfig-dev libglib2.0-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-noto-cjk fonts-noto-core xdg-utils locales
  desktop-file-utils appstream dpkg-dev librsvg2-bin man-db lintian
  xvfb openbox xdotool x11-utils dbus-daemon
)

source "$(dirname "$0")/lib/debian_packages.sh"
install_missing "${packages[@]}"

# The sanitizer and fuzzer runtime of the clang that is installed, whatever its version. An
# archive without it only costs the fuzzing stage of .ci/run, which then says so.
clang_major="$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
if [ -n "$clang_major" ]; then
  runtime="libclang-rt-$clang_major-dev"
  if [ -n "$(missing_of "$runtime")" ]; then
    in_archive() { apt-cache policy "$runtime" 2>/dev/null | grep -q 'Candidate: [0-9]'; }
    if ! in_archive && [ -z "$updated" ]; then
      $sudo apt-get update -qq
      updated=1
    fi
    if in_archive; then
      install_packages "$runtime"
    else
      echo "deps: no $runtime in the package archive; .ci/run will skip fuzzing"
    fi
  fi
fi
