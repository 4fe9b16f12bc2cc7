#!/usr/bin/env bash
# Builds and runs every benchmark in one go: the engine's (Google Benchmark)
# and the desktop runner's ratios. Usage: scripts/bench.sh [build-dir]
# (default: the default preset's build/default).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
if [ "$build" = build/default ]; then
  source scripts/ensure-deps.sh
  makeover_ensure_deps
  cmake --preset default >/dev/null
fi
targets=()
for t in engine_bench desktop_bench; do
  cmake --build "$build" --target help | grep -q "^$t:" && targets+=("$t")
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
for t in "${targets[@]}"; do
  echo "== $t"
  "$build/bench/$t"
done
