/*
 * Turns a pick-up down with a shake until the inherited counter has set isRemove_.
 */
#include "game/model/BoxFrozen.h"

#include "game/model/BoardBox.h"

bool BoxFrozen::TrySelect() {
    if (isRemove_) return true;
    box_->Shake();
    return false;
}
