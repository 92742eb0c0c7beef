#!/usr/bin/env bash
# Towns added per second by 1, 2, 4 and 8 host processes at once on one
# database, and the ratio to one process:
#   bench/towns_by_desks.sh BUILD_DIR [TOWNS_PER_PROCESS]
# With KANTOVA_TEST_SERVER (and ISC_USER, ISC_PASSWORD) through that server.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
HOST="$1/platform/host/kantova-host"
TOWNS="${2:-20}"
base=""
for desks in 1 2 4 8; do
  rate="$(bash "$ROOT/platform/host/tests/concurrent_towns.sh" "$HOST" "$desks" "$TOWNS" |
          sed -n 's/^\([0-9.]*\) pueblos por segundo$/\1/p')"
  [ -n "$base" ] || base="$rate"
  awk -v d="$desks" -v r="$rate" -v b="$base" 'BEGIN { printf "%d procesos: %.1f pueblos/s (x%.2f)\n", d, r, r / b }'
done
