#!/usr/bin/env bash
# Runs the whole test suite on a fresh Debian machine: installs what is
# missing, configures, builds and runs ctest. Usage: ./test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
makeover_ensure_deps
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
