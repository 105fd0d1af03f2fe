#!/usr/bin/env bash
# scripts/run gives the client it opens the camera folder named by RUVA_CAMERA_DIR, read from the
# shell's own folder, whatever characters its name holds. Argument: the build folder.
. "$(dirname "$0")/run-harness.sh"
fail() { echo "FAIL: $*" >&2; echo "--- scripts/run said:" >&2; cat "$scratch/run.out" >&2; exit 1; }

# A folder whose name a settings file must quote, named relative to the shell's folder; a home and a
# temporary folder of the test's own (where scripts/run leaves the client's settings).
mkdir -p "$scratch/home" "$scratch/tmp" "$scratch/shell/my \"shots\" \\ 2"
cd "$scratch/shell"
start_run HOME="$scratch/home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= TMPDIR="$scratch/tmp" \
  RUVA_CAMERA_DIR="my \"shots\" \\ 2"
expected="\"standIns\": {\"cameraFolder\": \"$scratch/shell/my \\\"shots\\\" \\\\ 2\"}"
for _ in $(seq 240); do
  kill -0 "$run" 2>/dev/null || fail "scripts/run ended"
  for settings in "$scratch"/tmp/*/settings.json; do
    [ -s "$settings" ] || continue
    grep -qF -- "$expected" "$settings" ||
      fail "the client's stand-ins are $(grep -o '"standIns": {[^}]*}' "$settings" || echo none)"
    echo "the client's settings name the camera folder"
    exit 0
  done
  sleep 0.5
done
fail "scripts/run wrote no settings for the client"
