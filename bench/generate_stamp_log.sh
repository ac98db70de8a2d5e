#!/usr/bin/env bash
# Writes a stamp log of SIZE_MB megabytes (10^6 bytes, ended at a whole line) for
# the log checker's benchmarks: a seed of 8,192 distinct lines again and again.
#   bench/generate_stamp_log.sh OUT SIZE_MB
set -euo pipefail

log=${1:?usage: $0 OUT SIZE_MB}
size_mb=${2:?usage: $0 OUT SIZE_MB}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vermil-log-XXXXXX")
trap 'rm -rf "$work"' EXIT
target=$((size_mb * 1000 * 1000))

# A seed of distinct lines (ASCII and Shift-JIS fields, both separators, one line
# in 200 altered after writing), with codes from the independent script.
python3 - "$work/seed.log" "$here/../tests/data/logcheck" <<'PY'
import random, sys
sys.path.insert(0, sys.argv[2])
import logcodes
random.seed(2024)
names = ["山田", "佐藤", "鈴木", "高橋", "ポール", "Smith", "tanaka"]
sections = ["総務部", "経理部", "営業部", "開発部", "品質保証部", "Sales"]
comments = ["承認", "確認済み", "", "see attachment", "見積書 第2版", "仕様レビュー完了"]
with open(sys.argv[1], "wb") as out:
    for i in range(8192):
        fields = [
            f"D-{i:05d}".encode(),
            f"20{10 + i % 14:02d}/{1 + i % 12:02d}/{1 + i % 28:02d}".encode(),
            f"{i % 24:02d}:{i % 60:02d}".encode(),
            random.choice(names).encode("cp932"),
            random.choice(sections).encode("cp932"),
            random.choice(comments).encode("cp932"),
            f"user{i % 37}".encode(),
            f"PC-{i % 101:03d}".encode(),
        ]
        line = logcodes.line(fields, b"," if i % 5 == 0 else b"|")
        if i % 200 == 7:
            line = line.replace(b"D-", b"X-", 1)
        out.write(line)
PY

# The seed again and again up to the size, ended at a whole line.
python3 - "$work/seed.log" "$log" "$target" <<'PY'
import sys
seed = open(sys.argv[1], "rb").read()
target = int(sys.argv[3])
with open(sys.argv[2], "wb") as out:
    written = 0
    while written + len(seed) <= target:
        out.write(seed)
        written += len(seed)
    rest = seed[: target - written]
    out.write(rest[: rest.rfind(b"\n") + 1])
PY
