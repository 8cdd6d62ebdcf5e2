#!/usr/bin/env python3
"""Writes crafted recovery sets in the fuzz target's form from a real one:
each altered, then signed as a careful attacker would (file ids, set id and
every packet's MD5 made to match), so only the loader's sense refuses it.
Usage: craft_par2_seeds.py SET_FOLDER CORPUS_FOLDER (the set is data.bin's)."""
import hashlib, os, struct, sys

MAGIC = b"PAR2\0PKT"
MAIN, DESC, IFSC, RECV = (b"PAR 2.0\0Main\0\0\0\0", b"PAR 2.0\0FileDesc", b"PAR 2.0\0IFSC\0\0\0\0", b"PAR 2.0\0RecvSlic")


def packets(data):
    at = 0
    while at + 64 <= len(data):
        length = struct.unpack_from("<Q", data, at + 8)[0]
        yield data[at + 48:at + 64], bytearray(data[at + 64:at + length])
        at += length


def packet(set_id, kind, body):
    body = bytes(body)
    md5 = hashlib.md5(set_id + kind + body).digest()
    return MAGIC + struct.pack("<Q", 64 + len(body)) + md5 + set_id + kind + body


def load(folder):
    files = sorted(f for f in os.listdir(folder) if f.startswith("data.bin.vol"))
    vols = [[(k, b) for k, b in packets(open(os.path.join(folder, f), "rb").read())] for f in ["data.bin.par2"] + files]
    return vols


def sign(vols, alter):
    main = next(b for v in vols for k, b in v if k == MAIN)
    descs = {bytes(b[:16]): b for v in vols for k, b in v if k == DESC}
    sums = {bytes(b[:16]): b for v in vols for k, b in v if k == IFSC}
    slices = [[b for k, b in v if k == RECV] for v in vols]
    state = {"main": bytearray(main), "descs": descs, "sums": sums, "slices": slices, "pieces": None}
    alter(state)
    ids = []
    for old, d in state["descs"].items():
        d[:16] = hashlib.md5(bytes(d[32:48]) + bytes(d[48:56]) + bytes(d[56:]).rstrip(b"\0")).digest()
        if old in state["sums"]:
            state["sums"][old][:16] = d[:16]
        ids.append(bytes(d[:16]))
    m = state["main"]
    count = struct.unpack_from("<I", m, 8)[0]
    m[12:] = b"".join(ids[:count]) + bytes(m[12 + 16 * min(count, len(ids)):]) if count <= len(ids) else m[12:]
    set_id = hashlib.md5(bytes(m)).digest()
    critical = packet(set_id, MAIN, m) + b"".join(packet(set_id, DESC, d) for d in state["descs"].values()) \
        + b"".join(packet(set_id, IFSC, s) for s in state["sums"].values())
    out = state["pieces"] or struct.pack("<QQQ", 1000, 1000, 1000)
    for v in state["slices"]:
        out += b"VELTOVOL" + b"".join(packet(set_id, RECV, s) for s in v) + critical
    return out


def desc_of(state, piece):
    return next(d for d in state["descs"].values() if bytes(d[56:]).rstrip(b"\0") == piece)


def length(piece, value):
    return lambda s: desc_of(s, piece).__setitem__(slice(48, 56), struct.pack("<Q", value))


CASES = {
    "lengths-wrapping-past-2-to-64": length(b"data.bin Disk 1", 2**64 - 1000),
    "lost-disk-2-to-64-minus-1": length(b"data.bin Disk 3", 2**64 - 1),
    "recovery-byte-changed": lambda s: s["slices"][1][0].__setitem__(100, s["slices"][1][0][100] ^ 1),
    "exponent-70000": lambda s: s["slices"][1][0].__setitem__(slice(0, 4), struct.pack("<I", 70000)),
    "exponent-2-to-32-minus-1": lambda s: s["slices"][1][0].__setitem__(slice(0, 4), struct.pack("<I", 2**32 - 1)),
    "main-lists-no-files": lambda s: s["main"].__setitem__(slice(8, 12), struct.pack("<I", 0)),
    "slice-size-2-to-40": lambda s: s["main"].__setitem__(slice(0, 8), struct.pack("<Q", 2**40)),
    "claims-2-to-31-files": lambda s: s["main"].__setitem__(slice(8, 12), struct.pack("<I", 2**31)),
    "name-leaving-folder": lambda s: desc_of(s, b"data.bin Disk 3").__setitem__(slice(56, None), b"../x\0\0\0\0"),
    "pieces-shorter-than-claimed": lambda s: s.__setitem__("pieces", struct.pack("<QQ", 10, 10)),
}

if __name__ == "__main__":
    folder, corpus = sys.argv[1:3]
    for name, alter in CASES.items():
        open(os.path.join(corpus, "crafted-" + name), "wb").write(sign(load(folder), alter))
