#!/usr/bin/env bash
# scripts/run, when the local store cannot start, stops with the store's own reason and opens no
# client. Argument: the build folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- scripts/run said:" >&2; cat "$scratch/output" >&2; exit 1; }

mkdir "$scratch/no-data" "$scratch/home"
status=0
# A data folder without the store's files; a home of its own, where a client that opened would leave
# its settings and data; a display, so that only the store can stop the run.
BUILD_DIR=$1 RUVA_STORE_DATA="$scratch/no-data" HOME="$scratch/home" XDG_CONFIG_HOME= XDG_DATA_HOME= \
  QT_QPA_PLATFORM=offscreen timeout 300 "$repo/scripts/run" >"$scratch/output" 2>&1 || status=$?

[ "$status" -ne 0 ] || fail "scripts/run went on"
[ "$status" -ne 124 ] || fail "scripts/run did not stop"
grep -q "The local store did not start, so the client is not opened" "$scratch/output" || fail "no refusal"
grep -q "catalog.json" "$scratch/output" || fail "the store's reason is missing"
[ -z "$(ls -A "$scratch/home")" ] || fail "a client ran: $(find "$scratch/home")"
echo "scripts/run refused to open a client without a store"
