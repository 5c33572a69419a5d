/*
 * Runs the base scroll first, then holds the position within -0.01 to 1.01 and ends the motion.
 */
#include "meta/journey/JourneyScrollView.h"

#include <algorithm>

void JourneyScrollView::LateUpdate() {
    eng::ScrollRect::LateUpdate();
    const float y = verticalNormalizedPosition();
    const float bound = std::clamp(y, -kMaxOverDrag, 1 + kMaxOverDrag);
    if (bound == y) return;
    SetVerticalNormalizedPosition(bound);
    StopMovement();
}
