#!/usr/bin/env bash
# Configures and builds Quintor in build/ (or in the directory given as $1).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}"
cmake --build "$build" --parallel "$(nproc)"
