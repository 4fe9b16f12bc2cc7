#!/usr/bin/env bash
# Builds the "fuzz" preset and runs the particle-file fuzzer for N seconds
# (default 60), seeded with the particle files the tests use; a crash leaves its input in
# build/fuzz/artifacts/ and fails the script.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
source scripts/ensure-deps.sh
makeover_ensure_deps
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target particle_file_fuzz
work="$root/build/fuzz/corpus-run"
artifacts="$root/build/fuzz/artifacts"
rm -rf "$work"
mkdir -p "$work" "$artifacts"
cp tests/fixtures/particles/*.plist "$work/"
# -rss_limit_mb and -malloc_limit_mb make an unbounded allocation a failure;
# -timeout does the same for an input that hangs.
"$root/build/fuzz/fuzz/particle_file_fuzz" "$work" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
    -dict="$root/fuzz/particle_file.dict" -artifact_prefix="$artifacts/" -print_final_stats=1
