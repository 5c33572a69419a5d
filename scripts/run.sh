#!/usr/bin/env bash
# Starts the stand-in services on loopback (when built), then the game.
set -euo pipefail
build=${1:-build/release}
shift || true
services="$build/standin/lumoro-services"
args=()
if [ -x "$services" ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/lumoro/services"
  mkdir -p "$data"
  port_file=$(mktemp)
  "$services" --port 0 --data "$data" >"$port_file" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; rm -f "$port_file"' EXIT
  for _ in $(seq 50); do
    [ -s "$port_file" ] && break
    sleep 0.1
  done
  port=$(head -n1 "$port_file" | tr -dc '0-9')
  if [ -n "$port" ]; then
    args+=(--services "http://127.0.0.1:$port/")
  else
    echo "run: the stand-in services did not start; playing without them" >&2
  fi
fi
"$build/src/lumoro" "${args[@]}" "$@"
