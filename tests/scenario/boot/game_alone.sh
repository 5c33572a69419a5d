#!/bin/bash
# The game alone, as a new player starts it: no --services flag, nothing
# answering at the services address (a settings file points it at port 1), so
# the game starts the stand-in services from beside its binary, signs in,
# reaches level 1 with no error line in its output, and stops them on quit.
set -u
game=$1 here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/lumoro"
echo '{"services": "http://127.0.0.1:1/"}' >"$work/config/lumoro/settings.json"
XDG_CONFIG_HOME="$work/config" "$game" --headless --script "$here/level1.script" \
    --shots "$work/shots" --data "$work/device" >"$work/out.log" 2>&1
rc=$?
fail() { echo "game_alone: $1"; tail -30 "$work/out.log"; exit 1; }
[ $rc -eq 0 ] || fail "exit $rc"
grep -q "services: started the stand-in services on port" "$work/out.log" || fail "no services started"
grep -q "服务端登录成功" "$work/out.log" || fail "no server login"
grep -q "准备进入关卡1" "$work/out.log" || fail "level 1 not reached"
if grep -E '^[0-9:]+ E ' "$work/out.log"; then fail "error lines in a normal boot"; fi
[ -s "$work/device/services/services.log" ] || fail "no services log"
if pgrep -f "$work/device/services" >/dev/null; then fail "the services outlived the game"; fi
echo "ok: $(grep -o 'services: started[^(]*' "$work/out.log")"
