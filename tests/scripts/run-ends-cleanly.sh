#!/usr/bin/env bash
# However a client of scripts/run is closed, by the kill scripts/run names or by Ctrl-C in its terminal,
# the store stops with it and the run's folder goes, with the settings that hold the aggregator's key.
# Argument: the build folder.
. "$(dirname "$0")/run-harness.sh"
fail() { echo "FAIL: $*" >&2; echo "--- scripts/run said:" >&2; cat "$scratch/run.out" >&2; exit 1; }

# Starts scripts/run with a home and a temporary folder of this test's own, closes it with `close`
# once the client runs, and checks what is left.
close_and_check() {
  local way=$1 close=$2
  rm -rf "$scratch/home" "$scratch/tmp"
  mkdir "$scratch/home" "$scratch/tmp"
  start_run HOME="$scratch/home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= TMPDIR="$scratch/tmp"
  local client="" store=""
  for _ in $(seq 240); do
    client=$(sed -n 's/^To close the client.*, or kill \([0-9]*\)$/\1/p' "$scratch/run.out")
    [ -n "$client" ] && break
    kill -0 "$run" 2>/dev/null || fail "$way: scripts/run ended before its client ran"
    sleep 0.5
  done
  [ -n "$client" ] || fail "$way: scripts/run named no client to close"
  store=$(sed -n 's/^To restart only the store, the client staying open: kill \([0-9]*\);.*/\1/p' "$scratch/run.out")
  [ -n "$store" ] || fail "$way: scripts/run named no store"
  local folder
  folder=$(sed -n 's/^Local store at .* (its messages: \(.*\)\/store.err while this runs)$/\1/p' "$scratch/run.out")
  [ -d "$folder" ] || fail "$way: scripts/run named no folder of its own"
  eval "$close"
  for _ in $(seq 60); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.5
  done
  kill -0 "$run" 2>/dev/null && fail "$way: scripts/run did not end"
  wait "$run" 2>/dev/null || true
  run=""
  kill -0 "$client" 2>/dev/null && fail "$way: the client still runs"
  kill -0 "$store" 2>/dev/null && fail "$way: the store still runs"
  [ ! -e "$folder" ] || fail "$way: left behind: $(ls -A "$folder")"
  echo "$way: the client, the store and the run's folder are gone"
}

close_and_check "kill" 'kill "$client"'
close_and_check "Ctrl-C" 'kill -INT -- "-$run"'
