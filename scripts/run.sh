#!/usr/bin/env bash
# Installs what is missing, builds Quintor and starts it as a user would: in the user's data
# directory, which holds its picture sound and its pages and keeps the settings (qv.ini) and
# the formula history (qv_log.log) from one run to the next.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"

data=${XDG_DATA_HOME:-${HOME:?}/.local/share}/quintor
"$top/scripts/fill_data_folder.sh" "$top/build/resources" "$data"
cd "$data"
exec "$top/build/app/quintor" "$@"
