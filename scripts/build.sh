#!/usr/bin/env bash
# Configures and builds one build tree: build.sh <dir> [extra cmake arguments].
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dir="$1"
# ccache (when installed) keys objects by paths relative to the tree, so a
# second clone of the same sources hits the same cache entries.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
