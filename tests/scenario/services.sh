# Sourced by the scenario scripts (which set $services): a scratch folder
# $work removed on exit, and start_services, which runs the stand-in services
# on a free loopback port and leaves their address in $url; run_game, make_player
# (the first run: a new player signs in) and save_at_level for the runs.
work=$(mktemp -d)
svc_pid=
cleanup() {
    [ -n "$svc_pid" ] && kill "$svc_pid" 2>/dev/null && wait "$svc_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_services() {  # start_services [ARG...]: more arguments for lumoro-services
    coproc SVC { exec "$services" --port 0 --data "$work/services" "$@" 2>"$work/services.log"; }
    svc_pid=$SVC_PID
    read -r -t 10 port <&"${SVC[0]}" || { echo "lumoro-services did not start"; cat "$work/services.log"; exit 1; }
    url="http://127.0.0.1:$port/"
}

run_game() {  # run_game NAME SCRIPT: one headless run of SCRIPT on the device folder; prints
    # its exit code and output, and on a failure the end of its log (then exits)
    "$game" --headless --script "$2" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    cat "$work/$1.out"
    if [ $rc -ne 0 ]; then
        tail -40 "$work/$1.log"
        exit 1
    fi
}

make_player() {  # the first run of a scenario: a new player signs in and reaches level 1
    run_game make_save "$(dirname "${BASH_SOURCE[0]}")/make_save.script"
}

save_at_level() {  # save_at_level LEVEL [JSON]: the device's save becomes a player at LEVEL
    # (plain, not masked), newer than the server's copy so that it goes up; the fields of
    # the JSON object, if given, are added to the record
    local db=$work/device/store.db
    [ -f "$db" ] || { echo "no save store under the device folder"; ls -R "$work/device"; exit 1; }
    python3 - "$db" "$1" "${2:-{\}}" <<'PY' || { echo "could not write the save"; exit 1; }
import json, sqlite3, sys
save = {"level": int(sys.argv[2]), "levelEncode": False, "userItemInfo": {}}
save.update(json.loads(sys.argv[3]))
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM kv WHERE key='LocalDataVersion'").fetchone()
version = int(row[0]) if row else 0
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('TripleGameData', ?)",
           (json.dumps(save),))
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('LocalDataVersion', ?)", (version + 10,))
db.commit()
PY
}
