#!/usr/bin/env bash
# Installs the Debian packages of a list (deps/debian.txt by default) that are missing, as root
# or through sudo.
set -euo pipefail
# The list to read: deps/debian.txt unless another is named.
list="${1:-$(dirname "$0")/debian.txt}"
missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done <"$list"
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages and no root rights to install them. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
