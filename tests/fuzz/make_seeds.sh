#!/usr/bin/env bash
# Makes the seed corpora from real files: a set split with recovery data by
# the program, one made by the stock par2, sha256sum's lists, the windows'
# stored settings and uri-lists; crafted recovery sets come from
# craft_par2_seeds.py. Usage: tests/fuzz/make_seeds.sh PATH/TO/velto-splitter
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
corpus="$here/corpus"

# A set in the fuzz target's form: the pieces' lengths (8 bytes each), then
# "VELTOVOL" before the index and before each volume.
pack() {  # OUT FOLDER NAME PIECE...
  local out="$1" folder="$2" name="$3"; shift 3
  python3 - "$out" "$folder" "$name" "$@" <<'PY'
import os, struct, sys
out, folder, name, *pieces = sys.argv[1:]
data = b"".join(struct.pack("<Q", os.path.getsize(os.path.join(folder, p))) for p in pieces)
vols = sorted(f for f in os.listdir(folder) if f.startswith(name + ".vol") and f.endswith(".par2"))
for f in [name + ".par2"] + vols:
    data += b"VELTOVOL" + open(os.path.join(folder, f), "rb").read()
open(out, "wb").write(data)
PY
}

cd "$work"
head -c 3000 /dev/urandom > data.bin
"$program" split data.bin -s1000 -r2 >/dev/null 2>&1
set="data Splitted Files"
pack "$corpus/par2_set/split-3-pieces-2-volumes" "$set" data.bin "data.bin Disk 1" "data.bin Disk 2" "data.bin Disk 3"
(cd "$set" && sha256sum "data.bin Disk 1" "data.bin Disk 2" "data.bin Disk 3" data.bin) > "$corpus/checksum_list/sha256sum-lines"
cp "$set/data.bin.sha256" "$corpus/checksum_list/written-by-split"
(cd "$set" && sha256sum --tag "data.bin Disk 1" "data.bin Disk 2" "data.bin Disk 3" data.bin) > "$corpus/checksum_list/bsd-tags"
printf '\\%s  data.bin Disk 1\\\\x\n' "$(printf %064d 0)" >> "$corpus/checksum_list/bsd-tags"
python3 "$here/craft_par2_seeds.py" "$set" "$corpus/par2_set"

mkdir stock && head -c 5000 /dev/urandom > stock/a.bin && head -c 700 /dev/urandom > stock/b.bin
(cd stock && par2 create -q -q -s512 -r20 set.par2 a.bin b.bin >/dev/null)
pack "$corpus/par2_set/stock-par2-two-files" stock set a.bin b.bin

cp "$here/../../app/settings/frmMain.json" "$corpus/stored_form/frmMain.json"
cp "$here/../../calculator/settings/Calculator.json" "$corpus/stored_form/Calculator.json"
printf 'file:///tmp/a.bin\r\n# comment\r\nfile:///tmp/%%AC%%FF.bin\r\nfile://host/x\r\nsftp://host/y\r\nfile:///a%%20b?q\r\n' \
  > "$corpus/file_url/uri-list"
printf 'file:///tmp/x%%2Fy%%00z\nfile:/tmp/short\nfile://localhost/tmp/l\n\n' > "$corpus/file_url/odd-forms"
