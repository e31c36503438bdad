#!/usr/bin/env bash
# fill_data_folder.sh RESOURCES DATA
# Puts the picture sound and the two pages from the build's RESOURCES folder into the user's
# DATA folder. Only a file that is missing or differs is written, so that a folder that holds
# them already may be read-only. A file that differs and cannot be replaced is kept with a
# warning; a missing one that cannot be written stops the start.
set -euo pipefail
resources=$1
data=$2

for file in camera.wav quintor_alle_formeln.html Tutorial/tutorial_start.html; do
  source_file=$resources/$file
  target=$data/$file
  cmp -s "$source_file" "$target" && continue
  if [ -e "$target" ]; then
    install -m 644 "$source_file" "$target" 2>/dev/null ||
      echo "warning: $target is older than the program's and cannot be replaced" >&2
  else
    mkdir -p "$(dirname "$target")"
    install -m 644 "$source_file" "$target"
  fi
done
