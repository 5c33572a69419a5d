/*
 * Resolves a logical state to a child number through _map, then toggles the children held in
 * _dict. Init must run before SetIndex, or no state is found.
 */
#include "ui/UI_StateControl.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"

void UI_StateControl::Init(const std::vector<int>& logicIndexs) {
    // For {1, 0, 2} this stores 1 to 0, 0 to 1 and 2 to 2; a repeated state keeps its last
    // position.
    for (size_t i = 0; i < logicIndexs.size(); ++i) _map[logicIndexs[i]] = static_cast<int>(i);
    eng::Transform* t = transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        _dict[static_cast<int>(i)] = t->GetChild(i)->gameObject();
}

void UI_StateControl::SetIndex(int logIndex) {
    auto it = _map.find(logIndex);
    // Thrown before anything changes, so the visible child and _logicIndex stay.
    if (it == _map.end())
        throw std::out_of_range(
            eng::StrFormat("===>UI_StateControl {0} has no state {1}", name(), logIndex));
    _logicIndex = logIndex;
    for (auto& [number, child] : _dict) child->SetActive(number == it->second);
}

void UI_StateControl::HideAll() {
    for (auto& [number, child] : _dict) child->SetActive(false);
}

void UI_StateControl::Describe(eng::ComponentFields&) {}
