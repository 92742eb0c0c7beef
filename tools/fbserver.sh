#!/usr/bin/env bash
# A Firebird 3 server of the test run's own, on 127.0.0.1 only:
#   tools/fbserver.sh start DIR PORT   (ISC_PASSWORD in the environment)
#   tools/fbserver.sh stop DIR
#   tools/fbserver.sh restart DIR      (started again as it was configured)
# Its configuration, security database, lock folder and log live in DIR; the
# SYSDBA password is the caller's ISC_PASSWORD, read from the environment and
# sent to isql on its standard input, never on a command line.
set -euo pipefail
action="$1"; dir="$2"
FBROOT="$(dirname "$(readlink -f /usr/lib/x86_64-linux-gnu/libfbclient.so.2 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/x)")/firebird/3.0"
SERVER=/usr/sbin/firebird

case "$action" in
start)
  port="$3"
  : "${ISC_PASSWORD:?ISC_PASSWORD must hold the SYSDBA password of the run}"
  mkdir -p "$dir/root" "$dir/lock"
  for n in plugins intl firebird.msg plugins.conf UDF; do
    [ -e "$FBROOT/$n" ] && ln -sfn "$FBROOT/$n" "$dir/root/$n"
  done
  {
    echo "RemoteServicePort = $port"
    echo "RemoteBindAddress = 127.0.0.1"
    echo "SecurityDatabase = $dir/security3.fdb"
    echo "ServerMode = Super"
    echo "AuthServer = Srp"
    echo "UserManager = Srp"
    echo "WireCrypt = Enabled"
    # A killed client's locks are freed at the first deadlock scan, which
    # comes after this many seconds of waiting (10 by default).
    echo "DeadlockTimeout = 1"
  } > "$dir/root/firebird.conf"
  cp /var/lib/firebird/3.0/system/security3.fdb "$dir/security3.fdb"
  # The security database is opened embedded here, before the server runs.
  printf "CREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$ISC_PASSWORD" |
    FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" ISC_PASSWORD= isql-fb -q -user SYSDBA "$dir/security3.fdb"
  FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir" \
    setsid "$SERVER" > "$dir/server.out" 2>&1 < /dev/null &
  echo $! > "$dir/server.pid"
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then exit 0; fi
    sleep 0.1
  done
  echo "the Firebird server did not start on port $port" >&2
  cat "$dir/server.out" >&2 || true
  exit 1
  ;;
restart)
  port="$(sed -n 's/^RemoteServicePort = //p' "$dir/root/firebird.conf")"
  FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir" \
    setsid "$SERVER" > "$dir/server.out" 2>&1 < /dev/null &
  echo $! > "$dir/server.pid"
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then exit 0; fi
    sleep 0.1
  done
  echo "the Firebird server did not start again on port $port" >&2
  exit 1
  ;;
stop)
  if [ -f "$dir/server.pid" ]; then
    pid="$(cat "$dir/server.pid")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/server.pid"
  fi
  ;;
*)
  echo "usage: tools/fbserver.sh start DIR PORT | stop DIR | restart DIR" >&2
  exit 2
  ;;
esac
