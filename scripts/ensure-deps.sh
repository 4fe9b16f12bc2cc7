#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
# Sourced by the root scripts; uses sudo when not run as root.
set -euo pipefail

MAKEOVER_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libpugixml-dev
  libsdl2-dev libsdl2-mixer-dev
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  xvfb xdotool
)

makeover_missing_packages() {
  local missing=()
  for p in "${MAKEOVER_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

makeover_ensure_deps() {
  local missing
  missing=$(makeover_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing missing packages: $missing" >&2
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >&2
}
