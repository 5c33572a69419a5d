#pragma once
// Which components each of the 35 box kinds is made of, and which values each
// component receives. A component is named by its template number ("BoxProp{n}").
#include <span>
#include <vector>

#include "game/model/BoardTypes.h"

enum class ValueSource {
    Whole,      // the box's whole value array
    First,      // [value[0]]
    Second,     // [value[1]]
    Rest,       // every value but the first
    ConstZero,  // the constant array [0]
};

struct KindComponent {
    int component = 0;
    ValueSource source = ValueSource::Whole;
};

namespace BoxKindTable {

std::span<const KindComponent> ComponentsOf(LevelBoxProp kind);
// How many values a box of this kind must carry so no component reads past the end.
size_t ValuesNeeded(LevelBoxProp kind);
std::vector<int> ValuesFor(const KindComponent& c, const std::vector<int>& all);
// The catalogue keys "BoxProp{n}" a kind needs preloaded, in table order.
std::vector<int> TemplatesOf(LevelBoxProp kind);

}  // namespace BoxKindTable
