#!/usr/bin/env bash
# platform/ is the bottom layer: its files (sources, headers, tests) include
# only the platform itself, the standard library and outside libraries, never
# a folder of this tree above it (the dictionary, a business folder, library/).
# Usage: tools/check_platform_includes.sh [SOURCE_ROOT]; exits 1 and lists
# every offending line when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Every top folder of the tree but the platform itself and build folders.
above=()
for dir in */; do
  dir=${dir%/}
  case "$dir" in platform | build*) continue ;; esac
  above+=("$dir")
done
pattern=$(IFS='|'; echo "${above[*]}")

found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' \
  "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)/" platform || true)
if [ -n "$found" ]; then
  echo "platform/ includes folders above it:"
  echo "$found"
  exit 1
fi
echo "platform/ includes nothing above it"
