#!/usr/bin/env bash
# A client that scripts/run opened takes what a second start hands it from a plain shell of the same
# user: one that names no display and no runtime folder. Argument: the build folder.
. "$(dirname "$0")/run-harness.sh"
fail() {
  echo "FAIL: $*" >&2
  echo "--- scripts/run said:" >&2; cat "$scratch/run.out" >&2
  echo "--- the second start said:" >&2; cat "$scratch/second.out" >&2 || true
  exit 1
}

# The shopper's shell: a home and a temporary folder of this test's own, no display, no runtime folder.
mkdir "$scratch/home" "$scratch/tmp"
shell=(-u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
       HOME="$scratch/home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= TMPDIR="$scratch/tmp")
start_run "${shell[@]}"
echo '{"aps": {"alert": "新品到了"}, "productId": "1126"}' >"$scratch/push.json"
: >"$scratch/second.out"
for _ in $(seq 240); do
  kill -0 "$run" 2>/dev/null || fail "scripts/run ended"
  if env "${shell[@]}" "$build/bin/ruva" --push "$scratch/push.json" >"$scratch/second.out" 2>&1; then
    grep -q "handed to the running client" "$scratch/second.out" || fail "the second start went on by itself"
    echo "the second start handed its push to the client scripts/run opened"
    exit 0
  fi
  sleep 0.5
done
fail "no second start reached the running client"
