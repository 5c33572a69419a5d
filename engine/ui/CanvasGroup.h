#pragma once
// Fades, disables or lets pointer hits through a whole subtree.
#include "engine/core/Component.h"

namespace eng {

class ComponentFields;

class CanvasGroup : public Component {
  public:
    const char* TypeName() const override { return "CanvasGroup"; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    static void Describe(ComponentFields& f);
};

// Clips what its children draw (and where they take hits) to its rect.
class RectMask : public Component {
  public:
    const char* TypeName() const override { return "RectMask"; }
    static void Describe(ComponentFields&) {}
};

}  // namespace eng
