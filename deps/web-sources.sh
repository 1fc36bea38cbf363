#!/usr/bin/env bash
# Unpacks the Debian source packages the web build compiles itself (Dear ImGui) under
# build/web-deps/src, adding a deb-src entry for the system's own mirror when there is none.
set -euo pipefail
dest="${1:-build/web-deps/src}"
mkdir -p "$dest"
[[ -n "$(ls -d "$dest"/imgui-*/ 2>/dev/null)" ]] && exit 0

entry=/etc/apt/sources.list.d/hexisle-deb-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  [[ $(id -u) -eq 0 ]] || { echo "Need root to add a deb-src entry to $entry" >&2; exit 1; }
  # The same mirror and suites as the binary entries, in either of apt's formats.
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources |
      sed 's/^Types: deb$/Types: deb-src/' >"$entry"
  else
    entry=/etc/apt/sources.list.d/hexisle-deb-src.list
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$entry"
  fi
  apt-get update -qq
fi
(cd "$dest" && apt-get source -qq imgui)
