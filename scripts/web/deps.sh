#!/usr/bin/env bash
# Installs the Debian packages the browser build needs, when any is missing: Debian's
# emscripten, what builds the libraries from their source packages, the font tools, and the
# Chromium the browser tests drive (with npm for their driver).
set -euo pipefail
packages=(
  emscripten cmake ninja-build make build-essential pkg-config python3 tcl
  dpkg-dev xz-utils debian-archive-keyring
  libharfbuzz-bin fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  chromium
)
source "$(dirname "$0")/../lib/debian_packages.sh"
install_missing "${packages[@]}"
# npm installs the tests' pinned playwright-core; a machine's own node may bring its npm.
if ! command -v npm >/dev/null; then install_missing npm; fi
