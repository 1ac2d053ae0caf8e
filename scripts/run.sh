#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts one of them:
#   run.sh [ARGS...]            the planner `merovant`
#   run.sh rechner [ARGS...]    the stand-alone calculator `merovant-rechner`
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [[ "${1:-}" == "rechner" ]]; then
  shift
  exec ./build/app/merovant-rechner "$@"
fi
exec ./build/app/merovant "$@"
