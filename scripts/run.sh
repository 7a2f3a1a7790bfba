#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup-deps.sh
bash scripts/build.sh build RelWithDebInfo

program="$root/build/bin/Quorel"
if [ ! -x "$program" ]; then
  echo "Built the libraries in build/bin; the desktop program is not part of this build yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is set: starting the program on a virtual X server (xvfb-run)."
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
