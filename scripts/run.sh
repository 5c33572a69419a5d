#!/usr/bin/env bash
# Opens the game. With the shipped settings and nothing answering at the
# services address, the game starts the stand-in services from beside its own
# binary itself (their log: <data>/services/services.log) and stops them when
# it quits.
set -euo pipefail
build=${1:-build/release}
shift || true
echo "run: $build/src/lumoro $*"
exec "$build/src/lumoro" "$@"
