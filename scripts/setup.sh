#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine.
# Idempotent: with every package present it touches nothing and needs no network.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev
  # Qt6Charts' CMake package needs Qt6OpenGL, only a Recommends of qt6-base-dev
  libqt6opengl6-dev
  # German texts on Qt's own dialog buttons
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  # the start password's salted slow hash
  libsodium-dev
  # window screenshots, PDF page checks and fonts metric-compatible with Arial/Courier New
  xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation2
  # the fuzz targets: clang and its runtime with libFuzzer and the sanitizers
  clang libclang-rt-dev
  # reuses compiled objects between builds of the same sources; a faster linker
  ccache lld
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
