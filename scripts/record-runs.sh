#!/usr/bin/env bash
# Plays every script of scripts/runs/ headless at 540x960 and keeps what each
# left (dumps, events, exit status) in OUT/<script>/, so two builds' runs can
# be compared byte for byte: scripts/record-runs.sh OUT [RUNNER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:?usage: record-runs.sh OUT [RUNNER]}" && cd "$1" && pwd)"
runner="$(realpath "${2:-$root/build/default/desktop/makeover}")"
for script in "$root"/scripts/runs/*.txt; do
    name="$(basename "$script" .txt)"
    rm -rf "${out:?}/$name" && mkdir -p "$out/$name"
    (cd "$out/$name" && "$runner" --headless --size 540x960 --script "$script" --events events.jsonl \
        > /dev/null 2> stderr.txt; echo "$?" > status)
done
echo "recorded $(ls "$root"/scripts/runs/*.txt | wc -l) runs in $out"
