#!/usr/bin/env bash
# A Firebird 3 server of the test run's own, on 127.0.0.1 only:
#   tools/fbserver.sh start DIR [PORT]  (ISC_PASSWORD in the environment)
#   tools/fbserver.sh stop DIR
#   tools/fbserver.sh restart DIR       (started again as it was configured)
# Its configuration, security database, lock folder and log live in DIR; the
# SYSDBA password is the caller's ISC_PASSWORD, read from the environment and
# sent to isql on its standard input, never on a command line.
#
# Without PORT, start takes a port outside the range the machine hands out
# to outgoing connections (which may hold any port of it at any moment),
# one nobody listens on, and another when the server cannot bind it. The
# port it took goes to DIR/port and to standard output.
set -euo pipefail
action="${1:-}"; dir="${2:-}"
FBROOT="$(dirname "$(readlink -f /usr/lib/x86_64-linux-gnu/libfbclient.so.2 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/x)")/firebird/3.0"
SERVER=/usr/sbin/firebird
# A loaded two-core machine can take long to start a server.
START_SECONDS="${KANTOVA_FBSERVER_START_SECONDS:-90}"

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Some socket of the machine (a listener, a connection's own end, either
# side) has the port: the kernel's tables, in hexadecimal.
in_use() {
  local hex
  hex="$(printf '%04X' "$1")"
  awk -v p="$hex" 'NR > 1 { split($2, l, ":"); split($3, r, ":"); if (l[2] == p || r[2] == p) found = 1 }
                   END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# A connection (established or being made, not one closing) holds the port
# as its own end: a server that has not begun listening on it cannot bind
# it. The closing ends an earlier server left do not stop it.
held_by_a_connection() {
  local hex
  hex="$(printf '%04X' "$1")"
  awk -v p="$hex" 'NR > 1 { split($2, l, ":"); if (l[2] == p && ($4 == "01" || $4 == "02")) found = 1 }
                   END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

running() {  # a process that ended but was not yet reaped counts as ended
  [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* (.*) [ZX] ' "/proc/$1/stat"
}

# A port outside the machine's range for outgoing connections.
free_port() {
  local low high
  read -r low high < /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || { low=32768; high=60999; }
  local port
  for _ in $(seq 1 50); do
    if [ "$low" -gt 20100 ]; then
      port=$(( 20000 + RANDOM % (low - 20000) ))
    else
      port=$(( high + 1 + RANDOM % (65535 - high) ))
    fi
    in_use "$port" || listening "$port" || { echo "$port"; return 0; }
  done
  return 1
}

write_config() {
  local port="$1"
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
  echo "$port" > "$dir/port"
}

show_server_output() {
  echo "-- server output:" >&2
  cat "$dir/server.out" >&2 2>/dev/null || true
  local log
  for log in "$dir/root/firebird.log" /var/log/firebird/firebird3.0.log; do
    if [ -r "$log" ]; then
      echo "-- $log:" >&2
      tail -n 20 "$log" >&2
    fi
  done
}

# Starts the server on the configured port: 0 once it listens, 1 when it
# could not bind the port (it ended, or another socket holds the port), 2
# when it did not listen in time.
launch() {
  local port="$1"
  FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir" \
    setsid "$SERVER" > "$dir/server.out" 2>&1 < /dev/null &
  local pid=$!
  echo "$pid" > "$dir/server.pid"
  local deadline=$(( SECONDS + START_SECONDS ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if listening "$port"; then
      # A listener that is not ours would answer too: ours must still run.
      if running "$pid"; then return 0; fi
    fi
    if ! running "$pid"; then
      wait "$pid" 2>/dev/null || true
      rm -f "$dir/server.pid"
      return 1
    fi
    # The server keeps trying to bind a port another socket holds.
    if held_by_a_connection "$port"; then
      stop_server
      return 1
    fi
    sleep 0.2
  done
  return 2
}

stop_server() {
  if [ -f "$dir/server.pid" ]; then
    local pid
    pid="$(cat "$dir/server.pid")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do running "$pid" || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/server.pid"
  fi
}

case "$action" in
start)
  [ -n "$dir" ] || { echo "usage: tools/fbserver.sh start DIR [PORT]" >&2; exit 2; }
  asked="${3:-}"
  : "${ISC_PASSWORD:?ISC_PASSWORD must hold the SYSDBA password of the run}"
  mkdir -p "$dir/root" "$dir/lock"
  for n in plugins intl firebird.msg plugins.conf UDF; do
    [ -e "$FBROOT/$n" ] && ln -sfn "$FBROOT/$n" "$dir/root/$n"
  done
  cp /var/lib/firebird/3.0/system/security3.fdb "$dir/security3.fdb"
  tries=1
  [ -n "$asked" ] || tries=5
  for try in $(seq 1 "$tries"); do
    if [ -n "$asked" ]; then
      port="$asked"
    else
      port="$(free_port)" || { echo "no free port for the Firebird server" >&2; exit 1; }
    fi
    write_config "$port"
    if [ "$try" -eq 1 ]; then
      # The security database the configuration names is opened embedded
      # here, before the server runs.
      printf "CREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$ISC_PASSWORD" |
        FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" ISC_PASSWORD= isql-fb -q -user SYSDBA "$dir/security3.fdb"
    fi
    status=0
    launch "$port" || status=$?
    if [ "$status" -eq 0 ]; then echo "$port"; exit 0; fi
    if [ "$status" -eq 2 ]; then
      echo "the Firebird server did not listen on port $port within $START_SECONDS s" >&2
      show_server_output
      stop_server
      exit 1
    fi
    echo "the Firebird server could not bind port $port" >&2
    show_server_output
  done
  exit 1
  ;;
restart)
  port="$(cat "$dir/port" 2>/dev/null || sed -n 's/^RemoteServicePort = //p' "$dir/root/firebird.conf")"
  status=0
  launch "$port" || status=$?
  if [ "$status" -eq 0 ]; then exit 0; fi
  echo "the Firebird server did not start again on port $port" >&2
  show_server_output
  stop_server
  exit 1
  ;;
stop)
  stop_server
  ;;
*)
  echo "usage: tools/fbserver.sh start DIR [PORT] | stop DIR | restart DIR" >&2
  exit 2
  ;;
esac
