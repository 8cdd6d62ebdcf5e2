#!/usr/bin/env bash
# Builds the .deb with cpack, checks what it holds and what it needs, unpacks
# it into a temporary root and runs the program from there. As root, it also
# installs it on this machine with apt-get, runs it, and removes it again.
# deb_desktop.sh checks what desktops, software centres and lintian make of it.
set -euo pipefail

BUILD=$(realpath "${1:?usage: deb_package.sh BUILD_DIR}")
WORK=$(mktemp -d)
INSTALLED_HERE=
cleanup() {
  if [ -n "$INSTALLED_HERE" ]; then
    apt-get remove -y -q -o DPkg::Lock::Timeout=300 velto-splitter >/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The program as a shell runs it: no display, no Qt platform.
run_bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# apt-get reads a local .deb as its own unprivileged user.
chmod 755 "$WORK"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$WORK"/out/velto-splitter_*.deb)
echo "built $(basename "$deb")"

# Contents: exactly where a desktop, a software centre, man(1) and Debian's
# tools look.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
expected=(
  /usr/bin/velto-splitter
  /usr/share/applications/velto-splitter.desktop
  /usr/share/metainfo/example.velto.splitter.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/velto-splitter.svg
  /usr/share/man/man1/velto-splitter.1.gz
  /usr/share/doc/velto-splitter/copyright
  /usr/share/doc/velto-splitter/changelog.gz
  /usr/share/doc/velto-splitter/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/velto-splitter.png")
done
for path in "${expected[@]}"; do
  grep -qx "$path" "$WORK/contents" || fail "package lacks $path"
done
# Nothing else but folders: no test programs, no build leftovers.
extra=$(grep -v '/$' "$WORK/contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$extra" ] || fail "unexpected files in the package: $extra"

# Control fields: what dpkg-shlibdeps found, and the run-time needs named by hand.
for field in Package Version Architecture Maintainer Section Description Depends; do
  # Read whole first: grep -q ending early would cut dpkg-deb off with
  # SIGPIPE, which pipefail reports as a missing field (seen under load).
  value=$(dpkg-deb -f "$deb" "$field")
  [ -n "$value" ] || fail "no $field field"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
sed 's/, /\n/g; s/ ([^)]*)//g' <<<"$depends" >"$WORK/needs"
# The X11 platform plugin lives in libqt6gui6.
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-wine fonts-dejavu-core; do
  grep -qxF "$need" "$WORK/needs" || fail "Depends lacks $need"
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section"

# Unpacked into a temporary root, the program runs without a display.
dpkg -x "$deb" "$WORK/root"
file "$WORK/root/usr/bin/velto-splitter" | grep -q 'stripped' || fail "program not stripped"
file "$WORK/root/usr/bin/velto-splitter" | grep -q 'not stripped' && fail "program not stripped"
version=$(run_bare "$WORK/root/usr/bin/velto-splitter" --version)
[ "$version" = "velto-splitter $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] || fail "version says '$version'"
for size in 16 32 48 64 128 256; do
  icon="$WORK/root/usr/share/icons/hicolor/${size}x${size}/apps/velto-splitter.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$icon")"
done
manpage="$WORK/root/usr/share/man/man1/velto-splitter.1.gz"
gzip -t "$manpage" || fail "manual page not gzip"
warnings=$(zcat "$manpage" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "manual page: $warnings"
MANWIDTH=80 man -l "$manpage" >"$WORK/man.txt" 2>/dev/null || true
grep -q "EXIT STATUS" "$WORK/man.txt" || fail "manual page does not render"

# What desktops, software centres and lintian make of it.
bash "$(dirname "${BASH_SOURCE[0]}")/deb_desktop.sh" "$deb" "$WORK/root" || fail "desktop and lintian checks"

# apt-get resolves the dependencies against this Debian release.
apt-get install -s -q "$deb" >"$WORK/simulate.log" 2>&1 ||
  { cat "$WORK/simulate.log" >&2; fail "apt-get cannot install the package"; }

# The real install, where that is ours to do: root, and no copy of the
# program installed already that we would disturb.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' velto-splitter 2>/dev/null | grep -q "ok installed"; then
  INSTALLED_HERE=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$deb" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "apt-get install"; }
  [ "$(run_bare /usr/bin/velto-splitter --version)" = "$version" ] || fail "installed --version"
  # The installed program splits from a shell, with no display.
  head -c 3000 /dev/urandom >"$WORK/a.bin"
  (cd "$WORK" && run_bare velto-splitter split a.bin --size 1K 2>"$WORK/split.err") || fail "installed split: $(cat "$WORK/split.err")"
  cat "$WORK/a Splitted Files/a.bin Disk "{1,2,3} | cmp -s - "$WORK/a.bin" || fail "installed split pieces"
  echo "installed with apt-get, ran, removing"
else
  echo "not root or already installed: apt-get install skipped"
fi

echo "1 passed, 0 failed"
