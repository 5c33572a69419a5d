/*
 * Enabled drawables join one shared list, in enabling order, until disabled.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace eng {

void Drawable::OnEnable() {
    enabled_.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(enabled_, this);
}

}  // namespace eng
