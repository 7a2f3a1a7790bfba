# Sourced by the user-interface benchmarks with the build folder as its argument: sets root (the
# checkout), build, harness (the user-interface harness built there) and work (a scratch folder
# removed when the benchmark ends).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
harness="$build/bin/uiharness"
if [ ! -x "$harness" ]; then
  echo "no $harness: build the target QuorelUiHarness first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
