# What the script tests that keep a client of scripts/run open share, sourced with the build folder as
# the first argument: the repository, a scratch folder, and scripts/run started in a process group of its
# own, which the end of the test stops with its client and store before the scratch folder goes.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
scratch=$(mktemp -d)
run=""
cleanup() {
  if [ -n "$run" ]; then kill -- "-$run" 2>/dev/null || true; wait "$run" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# scripts/run on a virtual screen under `env ARGS...`, its output in $scratch/run.out, its id in $run.
# It takes Ctrl-C as it does from a terminal: a script's background job would ignore it.
start_run() {
  : >"$scratch/run.out"
  env "$@" QT_QPA_PLATFORM=offscreen BUILD_DIR="$build" \
    setsid perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV or die "$ARGV[0]: $!"' "$repo/scripts/run" \
    >"$scratch/run.out" 2>&1 &
  run=$!
}
