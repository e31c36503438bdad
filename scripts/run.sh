#!/usr/bin/env bash
# Installs what is missing, builds Quintor and starts it in the user's data directory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
exec "$top/build/app/quintor" "$@"
