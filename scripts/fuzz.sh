#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in their own build tree and
# runs each for a bounded time on its seed corpus (fuzz/korpus/).
#
# Usage: fuzz.sh [seconds per target, default 30] [target...]
# With MEROVANT_FUZZ_TREE=<dir> the targets are built in that clang tree.
# A finding (crash, sanitizer report, broken property, timeout, memory limit)
# fails the step; its input stays in build-fuzz/funde/<target>-... . Without
# clang and libFuzzer the step says so and is skipped.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

sekunden="${1:-30}"
shift || true
dir=build-fuzz
# Targets and their seed folders (the load command reads case files).
declare -A korpus=(
  [einstellungen_fuzz]=einstellungen
  [wertedatei_fuzz]=wertedatei
  [berechnungsfall_fuzz]=berechnungsfall
  [einkommensprofil_fuzz]=einkommensprofil
  [mitarbeiterdatei_fuzz]=mitarbeiterdatei
  [dateiname_fuzz]=dateiname
  [fall_laden_fuzz]=berechnungsfall
  [verknuepfung_fuzz]=verknuepfung
  [einstellungstabelle_fuzz]=einstellungen
  [kleintext_fuzz]=kleintext
  [rechner_profil_fuzz]=einkommensprofil
  [profil_import_fuzz]=einkommensprofil
  [mitarbeiter_import_fuzz]=mitarbeiterdatei
  [logo_fuzz]=logo
)
alle=(fall_laden_fuzz berechnungsfall_fuzz einkommensprofil_fuzz mitarbeiterdatei_fuzz einstellungen_fuzz
  wertedatei_fuzz dateiname_fuzz verknuepfung_fuzz einstellungstabelle_fuzz kleintext_fuzz rechner_profil_fuzz
  profil_import_fuzz mitarbeiter_import_fuzz logo_fuzz)
if (($# > 0)); then ziele=("$@"); else ziele=("${alle[@]}"); fi

# libFuzzer comes with clang's runtime; a tiny program tells whether it links.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: SKIPPED: clang++ with libFuzzer is not available (scripts/setup.sh installs it); no target was run" >&2
  exit 0
fi

if [[ -n "${MEROVANT_FUZZ_TREE:-}" ]]; then
  # A clang tree already configured with MEROVANT_FUZZ=ON (the test command's
  # sanitizer tree): its targets are built there, not in a tree of their own.
  dir="$MEROVANT_FUZZ_TREE"
else
  # -O1 with line tables: the usual fuzzing build, quick to compile, readable
  # stacks. (The project uses ccache by itself where it is installed.)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMEROVANT_FUZZ=ON -DMEROVANT_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" >/dev/null
fi
cmake --build "$dir" --target "${ziele[@]}" -j"${MEROVANT_FUZZ_JOBS:-$(nproc)}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/funde" "$dir/logs"
# Each target runs on one core, so as many run at once as there are cores
# (a two-core CI machine fuzzes two at a time, every target still for its
# full time), at most four, so that a shared machine keeps room for others.
parallel="${MEROVANT_FUZZ_PARALLEL:-$(nproc)}"
((parallel < 1)) && parallel=1
((parallel > 4)) && parallel=4

laufen() {
  local ziel="$1" arbeit="$dir/korpus/$1"
  mkdir -p "$arbeit"
  # New inputs go to the build folder's corpus; the checked-in seeds are only read.
  if "$dir/fuzz/$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$dir/funde/$ziel-" "$arbeit" "fuzz/korpus/${korpus[$ziel]}" >"$dir/logs/$ziel.log" 2>&1; then
    echo "fuzz: $ziel: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/logs/$ziel.log" | grep -o '[0-9]*$') inputs in ${sekunden}s, no finding"
  else
    echo "fuzz: $ziel: FINDING (log $dir/logs/$ziel.log, input in $dir/funde/):" >&2
    grep -E 'fuzz: property|ERROR:|runtime error|SUMMARY|Test unit written' "$dir/logs/$ziel.log" | head -20 >&2
    return 1
  fi
}

fehler=0
for ziel in "${ziele[@]}"; do
  [[ -n "${korpus[$ziel]+x}" ]] || { echo "fuzz: unknown target $ziel" >&2; exit 2; }
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || fehler=1; done
  laufen "$ziel" &
done
while (($(jobs -rp | wc -l) > 0)); do wait -n || fehler=1; done
if ((fehler)); then
  echo "fuzz: a target found a fault; see above" >&2
  exit 1
fi
echo "fuzz: all ${#ziele[@]} targets ran ${sekunden}s each without a finding"
