#pragma once
// A component the frame renderer draws: meshes, particles, world text. Every
// enabled one on an active object is drawn by every camera.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class DrawList;

class Drawable : public Component {
  public:
    // Adds what this component shows to one camera's triangles.
    virtual void Draw(DrawList& list) const = 0;

    static const std::vector<Drawable*>& enabled() { return enabled_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<Drawable*> enabled_;
};

}  // namespace eng
