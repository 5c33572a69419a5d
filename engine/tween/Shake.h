#pragma once
// The offsets of a shake: `vibrato` swings a second, each heading roughly
// back the way the last came (within `randomness` degrees), on the axes that
// `strength` moves, fading out when asked, ending at zero.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A direction picked evenly over the unit sphere (from eng::Random).
Vec3 RandomUnitVector();

class Shake {
  public:
    Shake(float duration, const Vec3& strength, int vibrato, float randomness, bool fadeOut);
    // Offset at linear progress t (0..1).
    Vec3 Offset(float t) const;

  private:
    std::vector<Vec3> keys_;  // offset at the end of each swing
};

}  // namespace eng
