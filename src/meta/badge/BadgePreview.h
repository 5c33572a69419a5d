#pragma once
// The contents of a locked gift box of the pass: one icon with its count
// per reward, shown beside the box that was tapped.
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class ComponentFields;
}
class SpriteWithText;

class BadgePreview : public eng::Component {
  public:
    const char* TypeName() const override { return "BadgePreview"; }

    // Shows itself at the world position with one slot per reward while
    // slots remain; the other slots hide.
    void Show(const std::vector<RewardPair>& rewards, eng::Vec3 worldPos);
    void Hide();
    size_t slotCount() const { return _slots.size(); }
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<SpriteWithText*> _slots;
};
