#!/bin/bash
# The shop on a real run against the stand-in services: a new player's
# first boot, a boot that spends one energy, and a boot that buys a coin
# pack through the desktop payment sheet, refills the energy and claims the
# free coins. Screenshots go to the shots folder.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
mkdir -p "$shots"

start_services

run() {  # run NAME SCRIPT
    "$game" --headless --script "$2" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    if [ $rc -ne 0 ]; then
        tail -30 "$work/$1.log"
        exit 1
    fi
}
expect() {  # expect NAME TEXT
    grep -qF -- "$2" "$work/$1.log" || { echo "$1: missing \"$2\""; tail -40 "$work/$1.log"; exit 1; }
}

run first "$here/../boot/level1.script"
run spend "$here/spend.script"
expect spend "===>发起购买 productId:1001"
expect spend "===>发货完成 productId:1001"
run shop "$here/shop.script"
expect shop "===>发货完成 productId:1001"
expect shop "===>ExecuteOnIAPBuySuccess  productId:1001"
# The store's stand-in holds no paid order left to deliver on the later boot.
if grep -qF "===>补发订单" "$work/shop.log"; then echo "shop: an order was delivered again"; exit 1; fi
echo "shop scenario: coin packs bought and delivered once each, energy refilled, free coins claimed"
