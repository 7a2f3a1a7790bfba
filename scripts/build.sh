#!/usr/bin/env bash
# build.sh <build dir> <build type>: configures with CMake and Ninja and builds everything.
set -euo pipefail
dir=${1:-build}
type=${2:-RelWithDebInfo}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type"
cmake --build "$root/$dir" --parallel "$(nproc)"
