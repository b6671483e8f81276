#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Skips apt entirely when everything is already there, so a second run is quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev
  xvfb xauth xdotool imagemagick x11-utils x11-apps dbus
  fonts-liberation2 fonts-dejavu-core fonts-wine
  at-spi2-core python3-gi python3-pyatspi gir1.2-atspi-2.0
  valgrind
  parallel
  qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev file binutils
  man-db groff-base libxml2-utils shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
