#!/usr/bin/env bash
# Cold start of the program to its start page painted, under a virtual X display, and the peak
# memory with the start page shown. Each run starts the real program through the user-interface
# harness in a fresh work folder, waits for page 199 to be loaded and painted, then ends it.
#
#   bench/ui_startup.sh [BUILD-DIR] [RUNS]      (defaults: build, 10)
#
# Prints, per run, the time from the process's start to the painted page and the process's peak
# resident memory at that moment (as the harness measures them), then the medians.
# Aims on a development machine: under 1 s and under 150 MB.
set -euo pipefail
source "$(dirname "$0")/ui_harness_prelude.sh" "${1:-build}"
runs=${2:-10}

cat >"$work/script.txt" <<'SCRIPT'
start
expect-page 199
expect-painted
print-elapsed
print-memory
exit
SCRIPT

painted=()
peaks=()
for ((i = 0; i < runs; i++)); do
  log="$work/run$i.log"
  # A new work folder each time: no profile, no preferences, as on a fresh machine.
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    env QT_QPA_PLATFORM=xcb "$harness" --dir "$work/run$i" --clean "$work/script.txt" >"$log" 2>&1 || {
    cat "$log" >&2
    exit 1
  }
  ms=$(sed -n 's/.*page painted at \([0-9]*\) ms.*/\1/p' "$log")
  harnessPeak=$(sed -n 's/.*peak \([0-9]*\) kB.*/\1/p' "$log")
  painted+=("$ms")
  peaks+=("$harnessPeak")
  echo "run $((i + 1)): start page painted after ${ms} ms, peak memory $((harnessPeak / 1024)) MB"
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
echo "median: start page painted after $(median "${painted[@]}") ms, peak memory $(( $(median "${peaks[@]}" | cut -d. -f1) / 1024 )) MB"
