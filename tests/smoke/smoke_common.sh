# Sourced by the smoke tests: the tools they need, and a working folder that goes at the end
# (KEEP_SMOKE_DIR=1 keeps it with the program's logs).

# need_tools TOOL...: stops with a word on the setup script when one is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
  done
}

work=$(mktemp -d)
trap '[ -n "${KEEP_SMOKE_DIR:-}" ] || rm -rf "$work"' EXIT
