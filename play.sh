#!/usr/bin/env bash
# Builds and plays the game on the desktop. Arguments go to the desktop
# runner, e.g. ./play.sh --size 1080x1920, or ./play.sh --headless --script FILE;
# relative paths in them are taken from where it is called.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$root"
  source scripts/ensure-deps.sh
  makeover_ensure_deps
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target makeover
)
exec "$root/build/default/desktop/makeover" "$@"
