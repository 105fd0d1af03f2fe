#!/usr/bin/env bash
# scripts/check-layers passes today's trees and refuses, naming file, line and why, an include that
# runs up or across either layer graph: the client's (src/) and the local store's (tools/local-store/),
# one in angle brackets or by a relative path, and one of a client header the store does not share.
# It runs on a copy, where each case plants one change and takes it back.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/scripts" "$scratch/tools"
cp "$repo/scripts/check-layers" "$scratch/scripts/"
cp -r "$repo/src" "$scratch/src"
cp -r "$repo/tools/local-store" "$scratch/tools/local-store"
failures=0

check() {
  local name=$1 expected=$2 output status=0
  output=$("$scratch/scripts/check-layers" 2>&1) || status=$?
  if [ -z "$expected" ]; then
    [ "$status" = 0 ] && [ -z "$output" ] && return
  elif [ "$status" = 1 ] && grep -qF -- "$expected" <<<"$output"; then
    return
  fi
  echo "FAIL: $name: exit $status, expected ${expected:-a pass}; check-layers said:"
  echo "$output"
  failures=$((failures + 1))
}

# Appends `#include <spelled>` to `file` of the copy, checks, and takes it back.
planted_include() {
  local name=$1 file=$2 spelled=$3 expected=$4
  cp "$scratch/$file" "$scratch/saved"
  echo "#include $spelled" >>"$scratch/$file"
  local at
  at=$(wc -l <"$scratch/$file")
  check "$name" "$file:$at: $expected"
  mv "$scratch/saved" "$scratch/$file"
}

check "today's trees" ""

planted_include "the store's server includes an area" tools/local-store/server/StoreReply.h '"ordering/Orders.h"' \
  'server may not include "ordering/Orders.h" (layer store_ordering): not in what tools/local-store/CMakeLists.txt'
planted_include "the store's state includes an area" tools/local-store/state/StoreClock.cpp '"catalog/Catalog.h"' \
  'state may not include "catalog/Catalog.h" (layer store_catalog)'
planted_include "an area includes a peer area" tools/local-store/home-feed/TagRoutes.h '"daily-reports/Reports.h"' \
  'home-feed may not include "daily-reports/Reports.h" (layer store_daily_reports)'
planted_include "an area includes one above it" tools/local-store/carts/Carts.cpp '"ordering/Orders.h"' \
  'carts may not include "ordering/Orders.h" (layer store_ordering)'
planted_include "an area includes the composition" tools/local-store/catalog/Catalog.cpp '"LocalStore.h"' \
  'catalog may not include "LocalStore.h" (layer local_store_lib)'
planted_include "the client's platform includes the request layer" src/platform/foundation/Money.h '"net/RPRequest.h"' \
  'platform/foundation may not include "net/RPRequest.h" (layer net)'

# Which layer a header belongs to is read from its path below its tree: a header named otherwise slips
# past the graph.
planted_include "the store's server includes an area in angle brackets" tools/local-store/server/StoreReply.h \
  '<ordering/Orders.h>' 'server may not include <ordering/Orders.h>: angle brackets are for headers from outside'
planted_include "the store's server includes an area by a relative path" tools/local-store/server/StoreReply.h \
  '"../ordering/Orders.h"' 'server may not include "../ordering/Orders.h": a relative include hides the layer'
planted_include "a client screen includes its own calls in angle brackets" src/orders/OrdersCalls.cpp \
  '<orders/OrdersCalls.h>' 'orders may not include <orders/OrdersCalls.h>: angle brackets are for headers from outside'
planted_include "a client screen includes a peer by a relative path" src/aftersale/AfterSaleCalls.cpp \
  '"../orders/OrdersCalls.h"' 'aftersale may not include "../orders/OrdersCalls.h": a relative include'

# Of the client, the store includes only the headers that src/CMakeLists.txt shares with it, each from
# the layers that name its target.
planted_include "the store includes a client header it does not share" tools/local-store/carts/Carts.cpp \
  '"net/RPRequest.h"' 'carts may not include "net/RPRequest.h" (a client header): of the client, the store shares only'
planted_include "the store includes a client header in angle brackets" tools/local-store/carts/Carts.cpp \
  '<net/RPRequest.h>' 'carts may not include <net/RPRequest.h>: angle brackets are for headers from outside'
planted_include "a store layer that names no shared target includes a shared header" \
  tools/local-store/server/StoreReply.h '"platform/foundation/Money.h"' \
  'server may not include "platform/foundation/Money.h" (shared by platform_money): not in what tools/local-store/CMakeLists.txt'

mkdir "$scratch/tools/local-store/loyalty"
echo 'int points();' >"$scratch/tools/local-store/loyalty/Points.h"
check "a store folder without a line" \
  'tools/local-store/loyalty/Points.h: belongs to no layer; give its folder a store_layer line in tools/local-store/CMakeLists.txt'
rm -r "$scratch/tools/local-store/loyalty"

cp "$scratch/tools/local-store/CMakeLists.txt" "$scratch/saved"
sed -i 's/^store_layer(store_server server PUBLIC /store_layer(store_server server PUBLIC store_carts /' \
  "$scratch/tools/local-store/CMakeLists.txt"
check "a store layer names one listed after it" 'store_server uses store_carts, which is not listed before it'
mv "$scratch/saved" "$scratch/tools/local-store/CMakeLists.txt"

[ "$failures" = 0 ]
