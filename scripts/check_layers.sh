#!/usr/bin/env bash
# Checks the layering of the source folders: a file includes only headers of
# its own folder and of folders below it. A lower layer that must reach up
# calls a port (an interface) that the executables wire.
#
# Levels, lowest first (folders on one level do not include each other):
#   0 platform   1 rules   2 fall   3 engine
#   4 mainwindow, modules, settings, calculator/settings, calculator/tabelle,
#     calculator/fernsteuerung, calculator/werkzeuge
#   5 fallablauf   6 driver
#   7 results   8 printouts (statements are drawn from the results)
#   9 effects, calculator/comparisons (printed through printouts/)
#  10 calculator/fenster (the calculator window over all of the calculator's parts)   11 app
# The calculator's subfolders are separate libraries and count as folders.
# tools/, bench/ and fuzz/ may include anything.
#
# A folder's tests/ follow the folder's rule (and may include the tests/
# helpers of the folders they may include). The exceptions are listed by
# file below, each with its reason.
#
# Usage: check_layers.sh [source root]; exits 1 and lists every wrong include.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

declare -A ebene=(
  [platform]=0 [rules]=1 [fall]=2 [engine]=3
  [mainwindow]=4 [modules]=4 [settings]=4
  [calculator/settings]=4 [calculator/tabelle]=4 [calculator/fernsteuerung]=4 [calculator/werkzeuge]=4
  [fallablauf]=5 [driver]=6
  [results]=7 [printouts]=8
  [effects]=9 [calculator/comparisons]=9
  [calculator/fenster]=10
  [app]=11
)

# "including file|included folder": allowed exceptions.
ausnahmen=(
  # The case sequences are tested with the program's own live recalculation.
  "fallablauf/tests/ablauf_umgebung.h|driver"
)

# The folder a path belongs to (into REPLY): its first component, for
# calculator/ its first two.
ordner_von() {
  local pfad="$1" erster="${1%%/*}"
  if [[ "$erster" == calculator && "$pfad" == */*/* ]]; then
    local rest="${pfad#*/}"
    REPLY="$erster/${rest%%/*}"
  else
    REPLY="$erster"
  fi
}

fehler=0
declare -A ohne_ebene=()
while IFS= read -r -d '' datei; do
  ordner_von "$datei"
  ordner="$REPLY"
  if [[ -z "${ebene[$ordner]+x}" ]]; then
    # A new source folder must be given its level before it is checked.
    if [[ "$ordner" != tools && "$ordner" != bench && "$ordner" != fuzz && -z "${ohne_ebene[$ordner]+x}" ]]; then
      echo "$datei: folder $ordner/ has no level in the table of scripts/check_layers.sh" >&2
      ohne_ebene[$ordner]=1
      fehler=1
    fi
    continue
  fi
  while IFS=: read -r zeile ziel; do
    ordner_von "$ziel"
    ziel_ordner="$REPLY"
    [[ -n "${ebene[$ziel_ordner]+x}" ]] || continue
    [[ "$ziel_ordner" == "$ordner" ]] && continue
    (( ebene[$ziel_ordner] < ebene[$ordner] )) && continue
    erlaubt=0
    for a in "${ausnahmen[@]}"; do
      [[ "$a" == "$datei|$ziel_ordner" ]] && erlaubt=1
    done
    (( erlaubt )) && continue
    echo "$datei:$zeile: includes \"$ziel\": $ordner/ (level ${ebene[$ordner]}) must not include $ziel_ordner/ (level ${ebene[$ziel_ordner]})"
    fehler=1
  done < <(awk '/^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
             s = $0; sub(/^[^"]*"/, "", s); sub(/".*$/, "", s); print FNR ":" s }' "$datei")
done < <(find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
           sed -z 's#^\./##' | sort -z)

if (( fehler )); then
  echo "Layering check failed: a folder includes a folder above it or has no level (see README.md, Layers)." >&2
  exit 1
fi
echo "Layering check passed."
