#!/bin/sh
# bildschirmfoto_pruefen.sh PROGRAM: the program starts, shows its main
# window, grabs it to a PNG and ends. It runs from a copy in a fresh
# temporary folder with its own home, so the settings file it writes at start
# and end (beside the program while no user file exists) never lands in the
# build tree or the tester's home; the check fails when the program's own
# folder changed. With MEROVANT_SCREENSHOTS set to a folder the picture is
# kept there as NAME.png (NAME = $2).
set -eu
programm="$1"
name="${2:-bildschirmfoto}"
ordner=$(dirname "$programm")
# The settings files the program could write beside itself or into its
# program folder (other tests write into the build folder at the same time,
# so only these are compared).
eintraege() {
  ls -l --full-time "$ordner/brevanto.ini" "$ordner/../share/merovant/brevanto.ini" \
    "$ordner/../share/merovant/Daten" 2>/dev/null || true
}
vorher=$(eintraege)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$programm" "$tmp/merovant"
HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" "$tmp/merovant" --screenshot "$tmp/bild.png"
test -s "$tmp/bild.png"
head -c 8 "$tmp/bild.png" | grep -q PNG
if [ "$vorher" != "$(eintraege)" ]; then
  echo "a settings file beside the program changed during the run:" >&2
  eintraege >&2
  exit 1
fi
if [ -n "${MEROVANT_SCREENSHOTS:-}" ]; then cp "$tmp/bild.png" "$MEROVANT_SCREENSHOTS/$name.png"; fi
