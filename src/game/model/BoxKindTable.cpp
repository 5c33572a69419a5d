/*
 * Maps each box kind to at most two components and splits the box's value array between them.
 * ComponentsOf looks the kind up in kTable, ValuesNeeded and TemplatesOf build on that, and
 * ValuesFor turns one entry into that component's own values. The table is constant, so the
 * functions share no changing state and need no order of calls.
 */
#include "game/model/BoxKindTable.h"

#include <algorithm>
#include <array>

namespace {

using V = ValueSource;
using K = LevelBoxProp;

// Component numbers follow the kinds that introduce them.
constexpr int kFrozen = 1, kArrow = 2, kScissors = 3, kRope = 4, kDouble = 5, kKey = 6, kChain = 7,
              kStar = 9, kBomb = 10, kPinned = 17, kHide = 24, kBomb2 = 27, kCurtain = 28,
              kMoveWood = 30, kAddTime = 31, kColorChange = 33;

// count says how many of parts are in use; a spare slot keeps component 0 and must not be read as
// a component.
struct Row {
    KindComponent parts[2];
    int count;
};

constexpr Row One(int c, V v = V::Whole) {
    return {{{c, v}, {}}, 1};
}
constexpr Row Two(int a, V va, int b, V vb) {
    return {{{a, va}, {b, vb}}, 2};
}
constexpr Row None() {
    return {{}, 0};
}

// The kind's number is the index, so rows must stay in enum order. Kinds with None get no
// component from here.
constexpr std::array<Row, kBoxKindCount> kTable = {
    None(),                                       // 0 Normal
    One(kFrozen),                                 // 1 Frozen
    One(kArrow),                                  // 2 Arrow
    One(kScissors),                               // 3 Scissors
    One(kRope),                                   // 4 Rope
    One(kDouble),                                 // 5 Double
    One(kKey),                                    // 6 Key
    One(kChain),                                  // 7 Chain
    None(),                                       // 8 Link
    One(kStar),                                   // 9 Star
    One(kBomb),                                   // 10 Bomb
    Two(kDouble, V::First, kChain, V::Second),    // 11 DoubleChain
    Two(kDouble, V::First, kFrozen, V::Second),   // 12 DoubleFrozen
    Two(kArrow, V::First, kKey, V::ConstZero),    // 13 ArrowKey
    Two(kArrow, V::First, kStar, V::ConstZero),   // 14 ArrowStar
    Two(kArrow, V::First, kScissors, V::Second),  // 15 ArrowScissors
    None(),                                       // 16 Unbreakable
    One(kPinned),                                 // 17 Pinned
    One(kArrow),                                  // 18 ArrowUnbreakable
    One(kRope),                                   // 19 RopeUnbreakable
    One(kChain),                                  // 20 ChainUnbreakable
    Two(kArrow, V::First, kBomb, V::Second),      // 21 ArrowBoom
    Two(kDouble, V::Whole, kRope, V::Rest),       // 22 DoubleRope
    Two(kArrow, V::First, kFrozen, V::Second),    // 23 ArrowFrozen
    One(kHide),                                   // 24 Hide
    Two(kArrow, V::First, kHide, V::Second),      // 25 ArrowHide
    None(),                                       // 26 Link2
    One(kBomb2),                                  // 27 Bomb2
    One(kCurtain),                                // 28 Curtain
    Two(kArrow, V::First, kBomb2, V::Second),     // 29 ArrowBoom2
    One(kMoveWood),                               // 30 MoveWood
    One(kAddTime),                                // 31 AddTime
    Two(kAddTime, V::First, kRope, V::Rest),      // 32 AddTimeRope
    One(kColorChange),                            // 33 ColorChange
    Two(kAddTime, V::First, kChain, V::Second),   // 34 AddTimeChain
};

// Values a component reads from what it is given: the first entry, or none.
size_t ComponentReads(int component) {
    // Has to agree with what each component's Init reads, since ValuesNeeded relies on it; a new
    // component that reads nothing needs a case here.
    switch (component) {
        case kRope:
        case kKey:
        case kStar:
        case kPinned:
            return 0;
        default:
            return 1;
    }
}

}  // namespace

namespace BoxKindTable {

std::span<const KindComponent> ComponentsOf(LevelBoxProp kind) {
    int v = static_cast<int>(kind);
    // A number outside the table gives an empty span, so such a kind counts as having no
    // components.
    if (v < 0 || v >= kBoxKindCount) return {};
    const Row& row = kTable[v];
    return {row.parts, static_cast<size_t>(row.count)};
}

size_t ValuesNeeded(LevelBoxProp kind) {
    // Takes the highest need, not the sum, because the components read from the same array.
    // ArrowBoom asks 1 for First and 2 for Second, so 2; DoubleRope asks 1 for Double and 1 + 0
    // for Rope, so 1.
    size_t need = 0;
    for (const KindComponent& c : ComponentsOf(kind)) {
        switch (c.source) {
            case V::Whole:
                need = std::max(need, ComponentReads(c.component));
                break;
            case V::First:
                need = std::max<size_t>(need, 1);
                break;
            case V::Second:
                need = std::max<size_t>(need, 2);
                break;
            case V::Rest:
                need = std::max(need, 1 + ComponentReads(c.component));
                break;
            // The constant does not come from the box, so ArrowKey needs just the one value for
            // its arrow.
            case V::ConstZero:
                break;
        }
    }
    return need;
}

std::vector<int> ValuesFor(const KindComponent& c, const std::vector<int>& all) {
    // Missing entries read as 0: ArrowBoom with only [2] gives the arrow [2] and the bomb [0].
    auto at = [&](size_t i) { return i < all.size() ? all[i] : 0; };
    switch (c.source) {
        case V::Whole:
            return all;
        case V::First:
            return {at(0)};
        case V::Second:
            return {at(1)};
        case V::Rest:
            // [5, 7, 8] gives [7, 8]. The empty case is split off because begin() + 1 is not valid
            // on an empty vector.
            return all.empty() ? std::vector<int>{} : std::vector<int>(all.begin() + 1, all.end());
        case V::ConstZero:
            return {0};
    }
    // Reached only by a source value outside the enum.
    return {};
}

std::vector<int> TemplatesOf(LevelBoxProp kind) {
    std::vector<int> out;
    for (const KindComponent& c : ComponentsOf(kind)) out.push_back(c.component);
    return out;
}

}  // namespace BoxKindTable
