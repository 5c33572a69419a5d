# Sourced by the scenario scripts (which set $services, and $game, $here and
# $shots for the runs) and by the bench scripts: a scratch folder $work
# removed on exit, and start_services, which runs the stand-in services on a
# free loopback port and leaves their address in $url; start_scenario,
# run_game, run_script, make_player (the first run: a new player signs in),
# save_at_level and edit_save for the runs, and expect, refuse and
# expect_shots for what they left.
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

start_scenario() {  # start_scenario [ARG...]: an empty $shots folder, the device folder, and
    # start_services with the arguments
    rm -rf "$shots" && mkdir -p "$shots" "$work/device"
    start_services "$@"
}

run_game() {  # run_game NAME SCRIPT: one headless run of SCRIPT on the device folder; prints
    # its exit code and output (and its peak memory when $peak_memory is set), and on a
    # failure the end of its log (then exits)
    local timer=()
    [ -n "${peak_memory:-}" ] && [ -x /usr/bin/time ] &&
        timer=(/usr/bin/time -f "peak memory %M KiB" -o "$work/$1.mem")
    "${timer[@]}" "$game" --headless --script "$2" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    cat "$work/$1.out"
    [ -f "$work/$1.mem" ] && echo "$1: $(tail -1 "$work/$1.mem")"
    if [ $rc -ne 0 ]; then
        tail -40 "$work/$1.log"
        exit 1
    fi
}

run_script() {  # run_script NAME: run_game NAME on the scenario's own NAME.script
    run_game "$1" "$here/$1.script"
}

make_player() {  # the first run of a scenario: a new player signs in and reaches level 1
    run_game make_save "$(dirname "${BASH_SOURCE[0]}")/make_save.script"
}

# The device's saved record written at LEVEL (plain, not masked), newer than the
# server's copy so that it goes up. save_at_level writes a new record of the
# level and the fields of the JSON object, if given; edit_save keeps the record
# there and sets the fields, an object's fields one level down (so that
# '{"userItemInfo": {"propBomb": 2}}' leaves the other items).
save_at_level() {  # save_at_level LEVEL [JSON]
    write_save new "$@"
}
edit_save() {  # edit_save LEVEL [JSON]
    write_save edit "$@"
}
write_save() {  # write_save new|edit LEVEL [JSON]
    local db=$work/device/store.db
    [ -f "$db" ] || { echo "no save store under the device folder"; ls -R "$work/device"; exit 1; }
    python3 - "$db" "$1" "$2" "${3:-{\}}" <<'PY' || { echo "could not write the save"; exit 1; }
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
get = lambda key: (db.execute("SELECT value FROM kv WHERE key=?", (key,)).fetchone() or [None])[0]
fields = json.loads(sys.argv[4])
if sys.argv[2] == "edit":
    save = json.loads(get("TripleGameData"))
    for key, value in fields.items():
        if isinstance(value, dict) and isinstance(save.get(key), dict):
            save[key].update(value)
        else:
            save[key] = value
else:
    save = {"userItemInfo": {}}
    save.update(fields)
save["level"], save["levelEncode"] = int(sys.argv[3]), False
version = int(get("LocalDataVersion") or 0)
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('TripleGameData', ?)",
           (json.dumps(save, ensure_ascii=False),))
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('LocalDataVersion', ?)", (version + 100,))
db.commit()
PY
}

expect() {  # expect NAME TEXT [WHY]: run NAME's log holds the text
    grep -qF -- "$2" "$work/$1.log" ||
        { echo "$1: ${3:-missing \"$2\"}"; tail -40 "$work/$1.log"; exit 1; }
}
refuse() {  # refuse NAME TEXT [WHY]: run NAME's log must not hold the text
    if grep -qF -- "$2" "$work/$1.log"; then echo "$1: ${3:-unexpected \"$2\"}"; exit 1; fi
}
expect_shots() {  # expect_shots NAME...: the runs left the screenshots NAME.png in $shots
    local s
    for s; do
        [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
    done
}
