#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tolkara need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config   # the build
  zlib1g-dev                                     # CRC-32 of the dictionary seal
  libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks
  clang libclang-rt-14-dev                       # fuzz targets (libFuzzer)
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev  # the desktop program
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools     # lrelease: its Bulgarian interface
  qt6-translations-l10n                          # Qt's own dialogs and buttons in Bulgarian
  fonts-dejavu-core                              # the font of the GUI tests and screenshots
  xvfb xauth                                     # headless screenshots
  dpkg-dev file                                  # the Debian package (cpack, dpkg-shlibdeps)
  appstream desktop-file-utils bash-completion   # checks of the metadata and completion it ships
  python3                                        # the lexicon pipeline and its tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
