#!/usr/bin/env bash
# The workspace under a virtual X display: selecting Report for the default project until the
# report is painted, selecting a design page until it is painted with its values, and the
# program's peak memory after every page and both reports have been shown. Each run starts the
# real program through the user-interface harness in a fresh work folder and clicks the control
# panel's items with the mouse.
#
#   bench/ui_workspace.sh [BUILD-DIR] [RUNS]      (defaults: build, 5)
#
# Prints, per run, the report's time (the first selection and a second one), the median of the
# design pages' times and the peak resident memory, then the medians over the runs.
# Aims on a development machine: the report under 200 ms, a page under 100 ms, under 150 MB.
set -euo pipefail
source "$(dirname "$0")/ui_harness_prelude.sh" "${1:-build}"
runs=${2:-5}

cat >"$work/script.txt" <<'SCRIPT'
start
expect-page 199
resize 1200 950
menu 32772
expect-page 200
expect-painted
measure-select Report
measure-select "Project Setting"
measure-select "Feed Water Data"
measure-select "System Parameters"
measure-select "System Configuration"
measure-select "Project Information"
measure-select Report
doc-set Report.ReportLanguage 0
measure-select Report
print-memory
answer-box No
close
expect-exit 0
SCRIPT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

firstReports=()
reports=()
pages=()
peaks=()
for ((i = 0; i < runs; i++)); do
  log="$work/run$i.log"
  # A new work folder each time: no profile, no preferences, the default project.
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    env QT_QPA_PLATFORM=xcb "$harness" --dir "$work/run$i" --clean "$work/script.txt" >"$log" 2>&1 || {
    cat "$log" >&2
    exit 1
  }
  mapfile -t report < <(sed -n 's/^selected "Report": painted after \([0-9]*\) ms$/\1/p' "$log")
  mapfile -t page < <(grep -v '^selected "Report"' "$log" | sed -n 's/^selected "[^"]*": painted after \([0-9]*\) ms$/\1/p')
  peak=$(sed -n 's/.*peak \([0-9]*\) kB.*/\1/p' "$log")
  firstReports+=("${report[0]}")
  reports+=("${report[@]:1}")
  pages+=("${page[@]}")
  peaks+=("$peak")
  echo "run $((i + 1)): report ${report[0]} ms (again: ${report[*]:1} ms), pages median $(median "${page[@]}") ms" \
    "(${page[*]} ms), peak memory $((peak / 1024)) MB"
done

echo "median: report $(median "${firstReports[@]}") ms first, $(median "${reports[@]}") ms again;" \
  "a design page $(median "${pages[@]}") ms; peak memory $(( $(median "${peaks[@]}" | cut -d. -f1) / 1024 )) MB"
