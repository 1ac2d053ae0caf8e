#!/usr/bin/env bash
# Keeps numbers numbers between the engine and the pages: the statements, the
# older form, the effects and the results chart read the run's table as
# numbers (results/ergebnis_tabelle.h, results/druckvorlage.h), never a
# window. Checks, in the sources (tests excluded) of printouts/, effects/ and
# the chart (results/ergebnis_form_diagramm.cpp):
#   - no include of a window model of results/ or modules/;
#   - no read of a results or module window: its type, or a caption, text,
#     list index or value of one of its controls;
# and in driver/, results/, printouts/, effects/: no money text read back
# into a number (rules::GeldtextWert), but for the window's net-gain colour.
#
# Usage: check_numbers.sh [source root]; exits 1 and lists every offending line.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

quellen() {
  find "$@" \( -name '*.h' -o -name '*.cpp' \) -not -path '*/tests/*' 2>/dev/null | sort
}

fehler=0
melden() {
  local regel="$1"
  shift
  local treffer
  if treffer=$(grep -HnE "$regel" "$@" 2>/dev/null); then
    echo "$treffer"
    fehler=1
  fi
}

mapfile -t seiten < <(quellen printouts effects)
# Window models: the results window and its Qt view, the benefit-module window
# and its Qt view. (The chart is a part of the results window's model; it may
# know its window, but reads the table as numbers.)
melden '#[[:space:]]*include[[:space:]]*"(results/(ergebnis_form\.h|qt/)|modules/(cafe[^"]*\.h|qt/))' "${seiten[@]}"
melden '\b(ErgebnisForm|modules::Cafe)\b' "${seiten[@]}"
seiten+=(results/ergebnis_form_diagramm.cpp)
melden '\b(Label[0-9]+|LabelVerz|Label20|KundenName|Bundland|StKlasse|MonatStaff|SachLbl|GutscheinTxT|SonstHaushalt|SonstBauTxt|Combo3)\b(\[[^]]*\])?\.(caption|text|listIndex|value)\(\)' "${seiten[@]}"
melden '\.caption\(\)' results/ergebnis_form_diagramm.cpp

# The results window's net-gain colour follows whatever its own cell shows
# (a caption set from outside included); it is the one caption read back.
mapfile -t mitte < <(quellen driver results printouts effects | grep -vx 'results/ergebnis_form_ereignisse.cpp')
melden '\bGeldtextWert\(' "${mitte[@]}"

if (( fehler )); then
  echo "Number check failed: a page, the effects or the chart read a window, or a money text was read back (see README.md, Layers)." >&2
  exit 1
fi
echo "Number check passed."
