# Sourced by the scenario scripts (which set $services): a scratch folder
# $work removed on exit, and start_services, which runs the stand-in services
# on a free loopback port and leaves their address in $url.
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
