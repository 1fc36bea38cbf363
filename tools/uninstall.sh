#!/usr/bin/env bash
# Removes what `make install` put under PREFIX, by the list it installed beside the assets;
# folders are left alone but our own, once empty.
set -euo pipefail
prefix="${1:?usage: uninstall.sh PREFIX}"
manifest="$prefix/share/hexisle/installed-files.txt"
if [[ ! -f "$manifest" ]]; then
  echo "uninstall: nothing installed under $prefix (no $manifest)" >&2
  exit 1
fi
while IFS= read -r file; do
  [[ -z "$file" || "$file" == "$manifest" ]] && continue
  if [[ -e "$file" || -L "$file" ]]; then
    rm -f -- "$file"
    echo "Removed: $file"
  fi
done <"$manifest"
rm -f -- "$manifest"
find "$prefix/share/hexisle" -depth -type d -empty -delete 2>/dev/null || true
