#!/usr/bin/env bash
# The installed client and store run from wherever the tree is moved: install to a temporary prefix,
# move it, start the store and the client's launch from there. Argument: the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
store=""
cleanup() {
  if [ -n "$store" ]; then kill "$store" 2>/dev/null || true; wait "$store" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
tree="$scratch/moved"
unset RUVA_IMAGES_DIR RUVA_STORE_DATA
export QT_QPA_PLATFORM=offscreen
# Whatever the programs keep for a user stays in the scratch folder.
mkdir "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="" XDG_DATA_HOME="" XDG_CACHE_HOME=""

"$tree/bin/ruva-local-store" --help | tr -s ' \n' ' ' | grep -qF "default $tree/share/ruva/local-store," ||
  fail "the store does not take its data from the moved tree"
"$tree/bin/ruva-local-store" --port 0 >"$scratch/store.out" 2>"$scratch/store.err" &
store=$!
origin=""
for _ in $(seq 100); do
  origin=$(sed -n 's/^ruva-local-store: serving //p' "$scratch/store.out")
  [ -n "$origin" ] && break
  kill -0 "$store" 2>/dev/null || fail "the store stopped: $(cat "$scratch/store.err")"
  sleep 0.1
done
[ -n "$origin" ] || fail "the store did not say where it serves"

# The store answers from the moved tree's data: a page it ships.
port=${origin##*:}
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /pages/member-day.html HTTP/1.0\r\nHost: 127.0.0.1:%s\r\n\r\n' "$port" >&3
grep -q "200" <(head -n 1 <&3) || fail "the store does not serve its pages"
exec 3<&-

cat >"$scratch/settings.json" <<JSON
{"hosts": {"mainApi": "$origin", "cartApi": "$origin", "searchApi": "$origin", "promotionApi": "$origin",
           "webSite": "$origin", "helpPages": "$origin"},
 "dataFolder": "$scratch/data", "deviceIdentifierFile": "$scratch/device/identifier"}
JSON
QT_LOGGING_RULES="ruva.launch.debug=true" "$tree/bin/ruva" --launch-only --settings "$scratch/settings.json" \
  2>"$scratch/client.err" || fail "the client's launch failed: $(cat "$scratch/client.err")"
grep -q "Pictures from $tree/share/ruva/images" "$scratch/client.err" ||
  fail "the client does not take its pictures from the moved tree: $(cat "$scratch/client.err")"
[ -s "$scratch/data/UserDefaults.json" ] || fail "the launch wrote no user defaults"
[ -f "$tree/lib/ruva/libplatform_web_engine.so" ] || fail "the browser engine's module is not in the moved tree"
echo "the moved tree runs"
