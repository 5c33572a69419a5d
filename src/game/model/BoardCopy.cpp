/*
 * Finds a box's counterpart by index, which both boards share.
 */
#include "game/model/BoardCopy.h"

#include "game/model/BoardGame.h"

BoardBox* BoardCopy::Box(const BoardBox* old) const {
    return old ? to_.Data().Boxes[static_cast<size_t>(old->Index())].get() : nullptr;
}
