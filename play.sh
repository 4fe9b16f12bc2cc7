#!/usr/bin/env bash
# Builds and plays the game on the desktop. Arguments go to the desktop
# runner, e.g. ./play.sh --size 1080x1920, or ./play.sh --headless --script FILE.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
makeover_ensure_deps
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target makeover
if [ ! -x build/default/desktop/makeover ]; then
  echo "The desktop runner is not built yet." >&2
  exit 1
fi
exec build/default/desktop/makeover "$@"
