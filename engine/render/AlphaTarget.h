#pragma once
// Something with one opacity an animation clip can drive (a UI group, an
// image). Objects without one fade through their mesh renderers' own
// materials.
namespace eng {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace eng
