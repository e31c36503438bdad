#!/usr/bin/env bash
# Installs what is missing, builds Quintor and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
export QT_QPA_PLATFORM=offscreen
# setup.sh has installed strace: the keystroke check must run here (CI runs this script),
# where a bare ctest only reports it as skipped without strace.
export QUINTOR_REQUIRE_STRACE=1
(cd "$top/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

# The toolkit-free core once more under the address and undefined-behaviour sanitizers.
"$top/scripts/build.sh" "$top/build-sanitize" -DQUINTOR_SANITIZE=ON -DQUINTOR_CORE_ONLY=ON
(cd "$top/build-sanitize" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
