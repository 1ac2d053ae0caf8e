#!/usr/bin/env bash
# Checks that the statutory values of the rule tables live only in rules/:
# a C++ source outside rules/ that writes one of them as a number literal
# (the single-parent relief, the lump sums, the basic and child allowances,
# the engine's gross limit, the uniform health rates) fails the check. Such a
# value is read through the rule state (rules/regelstand.h) instead.
#
# Strings and comments do not count: messages may name a limit, comments a
# figure. Tests, benchmarks and fuzz targets may write figures, since they
# check against them. The exceptions are listed by file below, each with its
# reason.
#
# Usage: check_rule_values.sh [source root]; exits 1 and lists every literal.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

# The values, as they appear in the rule tables. Values that are also common
# layout or timing numbers (2000, 1200, 1000, 108, 36, 102) are left out to
# keep the check free of false alarms.
werte=(
  # single-parent relief, Haushaltsfreibetrag
  5616 2340 1308 1908 4008 4260
  # employee lump sum
  1044 920 1230
  # basic allowance of the wage-tax tables and the 2015 catch-up, child allowance per parent
  7235 7664 7834 8004 8130 8354 8472 8652 8820 9168 9408 9744 9984 10347 10908 11604 12096 12348 2184 2256
  # the engine's gross limit
  30000 30000.99
  # uniform health rates, general and reduced, without the 0.9 points
  14.6 14.0 13.4
)

# "file|value": allowed exceptions.
ausnahmen=(
  # The unemployment-benefit estimate of the effects uses its own fixed
  # employee lump sum of 920, not the wage-tax table's.
  "effects/sv_auswirkung.cpp|920"
  # Positions in twips of the window layouts, not amounts.
  "mainwindow/qt/verdienst_fenster.cpp|4260"
  "results/qt/ergebnis_fenster.cpp|8820"
  # The minimum wage of 2027 (14,60 euro an hour), not a health rate.
  "mainwindow/verdienst_mindestlohn.cpp|14.6"
)

muster=$(printf '%s|' "${werte[@]}")
muster=${muster%|}
muster=${muster//./\\.}

fehler=0
while IFS= read -r -d '' datei; do
  # Strings, character literals and comments blanked, line numbers kept.
  while IFS=: read -r zeile wert; do
    [[ -n "$zeile" ]] || continue
    erlaubt=0
    for a in "${ausnahmen[@]}"; do
      [[ "$a" == "$datei|$wert" ]] && erlaubt=1
    done
    (( erlaubt )) && continue
    echo "$datei:$zeile: statutory value $wert written outside rules/ (read it through rules/regelstand.h)"
    fehler=1
  done < <(perl -0777 -ne '
      s{("(?:\\.|[^"\\\n])*")|(\x27(?:\\.|[^\x27\\\n])*\x27)|(//[^\n]*)|(/\*.*?\*/)}{ my $m = $&; $m =~ s/[^\n]/ /g; $m }gse;
      my $n = 0;
      for my $z (split /\n/, $_, -1) {
        $n++;
        while ($z =~ /(?<![\w.])('"$muster"')(?:\.0+)?[fF]?(?![\w.])/g) { print "$n:$1\n"; }
      }' "$datei")
done < <(find . \( -path ./build -o -path './build-*' -o -path ./rules -o -path '*/tests' -o -path ./bench -o -path ./fuzz \) -prune \
           -o \( -name '*.h' -o -name '*.cpp' \) -print0 | sed -z 's#^\./##' | sort -z)

if (( fehler )); then
  echo "Rule-value check failed: a statutory value of the rule tables is written outside rules/." >&2
  exit 1
fi
echo "Rule-value check passed."
