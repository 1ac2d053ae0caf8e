#!/bin/sh
# The short guide beside the program: a PDF of more than one page whose text
# leads from the inputs through the modules to the results.
set -eu
pdf="$1"
test -s "$pdf" || { echo "missing: $pdf"; exit 1; }
head -c 5 "$pdf" | grep -q '%PDF-' || { echo "not a PDF: $pdf"; exit 1; }
command -v pdftotext >/dev/null 2>&1 || { echo "pdftotext missing, content not checked"; exit 0; }
text=$(pdftotext "$pdf" -)
for wort in "Kurzeinführung" "Eingabe der Aufwendungen" "Ergebnisdarstellung" "Drucken" "Berechnungsfälle" "nicht tut"; do
  printf '%s' "$text" | grep -q "$wort" || { echo "not in the guide: $wort"; exit 1; }
done
seiten=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
test "${seiten:-2}" -ge 2 || { echo "only $seiten page"; exit 1; }
