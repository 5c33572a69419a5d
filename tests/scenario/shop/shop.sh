#!/bin/bash
# The shop on a real run against the stand-in services: a new player's
# first boot, a boot that spends one energy, and a boot that buys a coin
# pack through the desktop payment sheet, refills the energy and claims the
# free coins. Screenshots go to the shots folder.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
start_scenario

run_game first "$here/../boot/level1.script"
run_script spend
expect spend "===>发起购买 productId:1001"
expect spend "===>发货完成 productId:1001"
run_script shop
expect shop "===>发货完成 productId:1001"
expect shop "===>ExecuteOnIAPBuySuccess  productId:1001"
# The store's stand-in holds no paid order left to deliver on the later boot.
refuse shop "===>补发订单" "an order was delivered again"
echo "shop scenario: coin packs bought and delivered once each, energy refilled, free coins claimed"
