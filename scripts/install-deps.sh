#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and the
# tests need and this machine lacks. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-svg-dev
  libgtest-dev googletest
  libssl-dev libxcb1-dev libisal-dev
  par2
  locales libc-l10n
  fonts-wine fonts-dejavu-core
  xvfb xdotool xclip imagemagick tesseract-ocr x11-utils
  weston qt6-wayland
  dbus-daemon at-spi2-core python3-pyatspi python3-dbus python3-gi
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  time coreutils
  dpkg-dev desktop-file-utils file man-db groff-base
  appstream lintian librsvg2-bin libglib2.0-bin
  mount fuse3 python3-fusepy e2fsprogs dosfstools fusefat xdg-utils
  clang libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
