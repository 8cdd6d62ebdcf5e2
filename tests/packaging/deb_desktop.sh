#!/usr/bin/env bash
# What desktops, software centres and Debian's own checker read from the
# package, each through its real client: the menu entry and "Open With"
# (desktop-file-validate, GLib's gio), the icons (librsvg against the
# rendered sizes), the AppStream entry (appstreamcli), the copyright file and
# changelogs, and lintian's verdict on the whole .deb.
#   deb_desktop.sh PACKAGE.deb UNPACKED_ROOT
set -euo pipefail
export LC_ALL=C.UTF-8

DEB=$(realpath "${1:?usage: deb_desktop.sh PACKAGE.deb UNPACKED_ROOT}")
ROOT=$(realpath "${2:?usage: deb_desktop.sh PACKAGE.deb UNPACKED_ROOT}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
share=$ROOT/usr/share
version=$(dpkg-deb -f "$DEB" Version)

# The menu entry hands over the file it is opened with, and is offered for
# any file.
entry=$share/applications/velto-splitter.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=velto-splitter %f' "$entry" || fail "entry: $(grep '^Exec=' "$entry")"
grep -qx 'MimeType=application/octet-stream;' "$entry" || fail "entry: $(grep '^MimeType=' "$entry" || echo no MimeType)"
# What a file manager's "Open With" gets from GLib once the package's trigger
# has indexed the entry. Only this entry and the system's type database are
# in view, so a copy installed on this machine cannot answer for it; GLib
# lists an entry only when its program is on the PATH.
mkdir -p "$WORK/data/applications" "$WORK/system" "$WORK/home" "$WORK/config"
cp "$entry" "$WORK/data/applications/"
update-desktop-database "$WORK/data/applications"
ln -s /usr/share/mime "$WORK/system/mime"
PATH=$ROOT/usr/bin:$PATH XDG_DATA_DIRS=$WORK/data:$WORK/system XDG_DATA_HOME=$WORK/home \
  XDG_CONFIG_HOME=$WORK/config XDG_CONFIG_DIRS=$WORK/config \
  gio mime application/octet-stream >"$WORK/gio.out" || fail "gio mime: $(cat "$WORK/gio.out")"
sed -n '/^Registered applications:/,/^[^[:space:]]/p' "$WORK/gio.out" |
  grep -qx $'\tvelto-splitter.desktop' || fail "Open With does not offer it: $(cat "$WORK/gio.out")"

# Icons: the drawing renders with librsvg (what GTK desktops use) as it did
# with Qt at build time, and still shows the small icon's art.
icons=$share/icons/hicolor
drawing=$icons/scalable/apps/velto-splitter.svg
for size in 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$drawing" -o "$WORK/drawing$size.png" ||
    fail "librsvg cannot render the scalable icon"
  differing=$(compare -metric AE -fuzz 10% "$WORK/drawing$size.png" \
    "$icons/${size}x$size/apps/velto-splitter.png" null: 2>&1 || true)
  # Anti-aliased edges may differ by a few pixels between the two renderers.
  if ! [[ "$differing" =~ ^[0-9]+$ ]] || [ "$differing" -gt $((size * size / 100)) ]; then
    fail "icon $size differs from the drawing in $differing pixels"
  fi
done
convert "$WORK/drawing256.png" -filter box -resize 32x32 "$WORK/shrunk.png"
distance=$(compare -metric RMSE "$WORK/shrunk.png" "$icons/32x32/apps/velto-splitter.png" null: 2>&1 || true)
distance=$(sed -n 's/.*(\(.*\))$/\1/p' <<<"$distance")
awk -v d="$distance" 'BEGIN { exit !(d != "" && d < 0.1) }' ||
  fail "the drawing does not look like the 32-pixel icon (distance $distance)"

# The software centres' entry, on its own and with the entry and icon it names.
metainfo=$share/metainfo/example.velto.splitter.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$ROOT" || fail "appstreamcli validate-tree"
grep -q "<launchable type=\"desktop-id\">velto-splitter.desktop</launchable>" "$metainfo" ||
  fail "the AppStream entry does not name the menu entry"
grep -q "<release version=\"${version%-*}\"" "$metainfo" ||
  fail "the AppStream entry has no release $version"

# Copyright and changelogs where Debian keeps them; the packaging changelog's
# latest entry is this package's version.
doc=$share/doc/velto-splitter
head -1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright file is not machine-readable"
for log in changelog.gz changelog.Debian.gz; do
  gzip -t "$doc/$log" || fail "$log is not gzip"
done
zcat "$doc/changelog.Debian.gz" >"$WORK/changelog.Debian"
[ "$(dpkg-parsechangelog -l "$WORK/changelog.Debian" -S Version)" = "$version" ] ||
  fail "changelog.Debian does not start at $version"

# lintian: no errors (it exits 2 on them, 1 when it cannot check). Warnings
# are shown for the reader, not failed on.
status=0
lintian --fail-on error --tag-display-limit 0 "$DEB" >"$WORK/lintian.out" 2>&1 || status=$?
grep -E '^[EWI]: ' "$WORK/lintian.out" || true
if [ "$status" -ne 0 ] || grep -q '^E: ' "$WORK/lintian.out"; then
  grep -q '^E: ' "$WORK/lintian.out" && fail "lintian found errors"
  fail "lintian did not finish (status $status): $(cat "$WORK/lintian.out")"
fi
echo "desktop, software-centre and lintian checks passed"
