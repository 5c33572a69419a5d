/*
 * Turns box and door kinds into text names through two tables indexed by the enumerator's integer
 * value. Both lookups check the range before indexing, so a number without a kind gives "unknown"
 * instead of a read past the table. The results point at string literals, which live for the whole
 * run and are not to be freed.
 */
#include "game/model/BoardTypes.h"

namespace {
// Position alone ties a name to its kind: Unbreakable is entry 16 because its enumerator is 16.
// Inserting a name in the middle shifts the later ones, and a list shorter than kBoxKindCount
// still compiles, with null pointers at its end.
constexpr const char* kBoxKindNames[kBoxKindCount] = {"Normal",
                                                      "Frozen",
                                                      "Arrow",
                                                      "Scissors",
                                                      "Rope",
                                                      "Double",
                                                      "Key",
                                                      "Chain",
                                                      "Link",
                                                      "Star",
                                                      "Bomb",
                                                      "DoubleChain",
                                                      "DoubleFrozen",
                                                      "ArrowKey",
                                                      "ArrowStar",
                                                      "ArrowScissors",
                                                      "Unbreakable",
                                                      "Pinned",
                                                      "ArrowUnbreakable",
                                                      "RopeUnbreakable",
                                                      "ChainUnbreakable",
                                                      "ArrowBoom",
                                                      "DoubleRope",
                                                      "ArrowFrozen",
                                                      "Hide",
                                                      "ArrowHide",
                                                      "Link2",
                                                      "Bomb2",
                                                      "Curtain",
                                                      "ArrowBoom2",
                                                      "MoveWood",
                                                      "AddTime",
                                                      "AddTimeRope",
                                                      "ColorChange",
                                                      "AddTimeChain"};
// Follows the numbers of LevelExitProp, read row by row: FrozenStar opens the second row at 5 and
// LoopDoor the third at 10.
constexpr const char* kExitKindNames[kExitKindCount] = {
    "Normal",     "Star",        "Automatic",      "Frozen",        "MoveDoor",
    "FrozenStar", "ColorChange", "Chain",          "AutomaticStar", "SizeChange",
    "LoopDoor",   "MoveDoor2",   "SizeColorChange"};
}  // namespace

const char* BoxKindName(LevelBoxProp kind) {
    int v = static_cast<int>(kind);
    // An enum variable can hold a number without an enumerator, so both ends are tested: 34 gives
    // "AddTimeChain", while 35 and -1 give "unknown".
    return v >= 0 && v < kBoxKindCount ? kBoxKindNames[v] : "unknown";
}

const char* ExitKindName(LevelExitProp kind) {
    int v = static_cast<int>(kind);
    return v >= 0 && v < kExitKindCount ? kExitKindNames[v] : "unknown";
}
